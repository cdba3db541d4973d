#pragma once
// The meeting-room screen's branding: background and logo pictures, an about text and a colour
// table, named by the server's configuration. The simulated service downloads nothing: only
// resources that are local regular files are taken. The about text is plain text.

#include <QObject>
#include <QString>
#include <QUrl>

namespace Zelcor {
namespace Utils {

class BrandingHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString backgroundPath READ backgroundPath NOTIFY backgroundPathChanged)
    Q_PROPERTY(QString logoPath READ logoPath NOTIFY logoPathChanged)
    Q_PROPERTY(QString aboutText READ aboutText NOTIFY aboutTextChanged)
public:
    static constexpr qint64 MaximumAboutTextSize = 16 * 1024;

    explicit BrandingHandler(bool admin = false, QObject* parent = nullptr);

    QString backgroundPath() const { return m_BackgroundPath; }
    QString logoPath() const { return m_LogoPath; }
    QString aboutText() const { return m_AboutText; }

    // The colour table kept from an earlier run; none in the simulated service.
    void loadExistingColorsCsvFile();
    // The resources named by the server: background, logo, about-text file, colour table.
    void setClientResources(
        const QString& background, const QString& logo, const QString& aboutTextFile, const QString& colorsCsv);
    void downloadResources();

signals:
    void backgroundPathChanged();
    void logoPathChanged();
    void aboutTextChanged();
    void colorsCsvFilePathChanged(const QUrl& path);

private:
    // The local file a resource names; empty (logged) for anything else.
    static QString localFile(const QString& resource);

    QString m_BackgroundResource;
    QString m_LogoResource;
    QString m_AboutResource;
    QString m_ColorsResource;
    QString m_BackgroundPath;
    QString m_LogoPath;
    QString m_AboutText;
};

} // namespace Utils
} // namespace Zelcor
