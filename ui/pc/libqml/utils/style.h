#pragma once
// The look of the program: a palette of named colours, the font family, the sign-in background
// picture and the table of recolourable pictures. One instance, created by the application;
// QML reaches it as "newKeloStyle" and binds to getColor(id), fontFamily, logoSource and the
// named font sizes and spacings.
// Every palette change ends in colorsChanged.

#include "Utils/style_access.h"
#include "libqml/utils/png_color_table.h"
#include "libqml/utils/style_metrics.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace QML {

class Style : public QObject, public Utils::StyleAccess
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamilyProperty NOTIFY fontFamilyChanged)
    Q_PROPERTY(QString logoSource READ logoSource NOTIFY logoSourceChanged)
    Q_PROPERTY(QString segoeFont READ segoeFont CONSTANT)
    // The named sizes of style_metrics.h.
    Q_PROPERTY(int fontSizeTiny READ fontSizeTiny CONSTANT)
    Q_PROPERTY(int fontSizeSmall READ fontSizeSmall CONSTANT)
    Q_PROPERTY(int fontSizeNormal READ fontSizeNormal CONSTANT)
    Q_PROPERTY(int fontSizeContent READ fontSizeContent CONSTANT)
    Q_PROPERTY(int fontSizeEmphasis READ fontSizeEmphasis CONSTANT)
    Q_PROPERTY(int fontSizeSubtitle READ fontSizeSubtitle CONSTANT)
    Q_PROPERTY(int fontSizeTitle READ fontSizeTitle CONSTANT)
    Q_PROPERTY(int fontSizeKeypad READ fontSizeKeypad CONSTANT)
    Q_PROPERTY(int fontSizeLarge READ fontSizeLarge CONSTANT)
    Q_PROPERTY(int fontSizeHeading READ fontSizeHeading CONSTANT)
    Q_PROPERTY(int fontSizeDisplay READ fontSizeDisplay CONSTANT)
    Q_PROPERTY(int fontSizeBanner READ fontSizeBanner CONSTANT)
    Q_PROPERTY(int spacingSmall READ spacingSmall CONSTANT)
    Q_PROPERTY(int spacingNormal READ spacingNormal CONSTANT)
    Q_PROPERTY(int spacingLarge READ spacingLarge CONSTANT)
    Q_PROPERTY(int marginNormal READ marginNormal CONSTANT)
    Q_PROPERTY(int marginLarge READ marginLarge CONSTANT)
public:
    // A tool or colour file working at level n touches the colours whose level is at most n.
    enum Level { Basic = 0, Standard = 1, Advanced = 2 };
    Q_ENUM(Level)

    struct ColorEntry
    {
        QColor color;
        QString defaultColor; // the colour text setDefaults restores
        Level level = Advanced;
    };

    explicit Style(bool readImageTable = true, QObject* parent = nullptr);
    explicit Style(QObject* parent);
    ~Style() override;

    // The style, or null (with a log record) while none exists.
    static Style* instance();

    QString fontFamily() const { return m_FontFamily; }
    // Emits fontFamilyChanged when the family differs, or always when forced.
    void setFontFamily(const QString& family, bool force);
    QString logoSource() const;
    QString segoeFont() const { return QStringLiteral("Segoe UI Emoji"); }
    static int fontSizeTiny() { return StyleMetrics::fontSizeTiny; }
    static int fontSizeSmall() { return StyleMetrics::fontSizeSmall; }
    static int fontSizeNormal() { return StyleMetrics::fontSizeNormal; }
    static int fontSizeContent() { return StyleMetrics::fontSizeContent; }
    static int fontSizeEmphasis() { return StyleMetrics::fontSizeEmphasis; }
    static int fontSizeSubtitle() { return StyleMetrics::fontSizeSubtitle; }
    static int fontSizeTitle() { return StyleMetrics::fontSizeTitle; }
    static int fontSizeKeypad() { return StyleMetrics::fontSizeKeypad; }
    static int fontSizeLarge() { return StyleMetrics::fontSizeLarge; }
    static int fontSizeHeading() { return StyleMetrics::fontSizeHeading; }
    static int fontSizeDisplay() { return StyleMetrics::fontSizeDisplay; }
    static int fontSizeBanner() { return StyleMetrics::fontSizeBanner; }
    static int spacingSmall() { return StyleMetrics::spacingSmall; }
    static int spacingNormal() { return StyleMetrics::spacingNormal; }
    static int spacingLarge() { return StyleMetrics::spacingLarge; }
    static int marginNormal() { return StyleMetrics::marginNormal; }
    static int marginLarge() { return StyleMetrics::marginLarge; }

    // Every id with its colour as #rrggbb.
    QVariantMap colorsToVariantMap() const;
    // Drops the server branding and its cache and goes back to the built-in palette.
    void refreshBranding();

    // The picture colour table.
    bool isBrandedImage(const QString& imagePath) const;
    // The colour of the picture in the state its suffix names; opaque black for a path without a
    // record.
    QColor getImageColor(const QString& imagePath) const;
    // The source file below ":/png_input_images/" of the picture; empty without a record.
    QString getOriginalImagePath(const QString& imagePath) const;
    void readImageColors();

    // An id the palette does not name is reported in the QML contract category and logged.
    Q_INVOKABLE QColor getColor(const QString& id) const override;
    QMetaObject::Connection connectColorsChanged(QObject* receiver, std::function<void()> slot) override;
    Q_INVOKABLE QStringList colorNames(int level) const;
    Q_INVOKABLE void changeColor(const QString& colorId, const QString& color);
    Q_INVOKABLE void invertAll(int level);
    Q_INVOKABLE void randomizeAll(int level);
    Q_INVOKABLE void setDefaults(int level, bool signalChange);
    Q_INVOKABLE void setDefaults(int level);
    Q_INVOKABLE void importCsv(const QUrl& filename, int level);
    // False (with a log record) when the file cannot be written.
    Q_INVOKABLE bool exportCsv(const QUrl& filename, bool exportFont, int level);

public slots:
    void colorsCsvFilePathChanged(const QUrl& filename);
    void setOnTheFlyBrandingColors(const QMap<QString, QString>& colors);

signals:
    void colorsChanged();
    void fontFamilyChanged();
    void logoSourceChanged();

private:
    void setFontFamilyProperty(const QString& family) { setFontFamily(family, false); }
    // The colour of `id`, logged (not reported) when the palette holds no valid colour for it.
    QColor paletteColor(const QString& id) const;
    void initColors();
    void setColor(const QString& id, const QString& value, Level level, bool notify);
    void applyColor(const QString& to, const QString& from, double factor);
    void applyDerivedColors(bool emitSignal);
    void notifyColorsChanged();
    Level levelOf(const QString& id, Level missing) const;

    QMap<QString, ColorEntry> m_Colors;
    QString m_FontFamily;
    bool m_Initializing = true;
    ImageColorTable m_ImageColors;
    QRandomGenerator m_Random;

    static Style* m_self;
};

} // namespace QML
