#pragma once
// The program's style: fonts, colours by id and branded pictures. One instance, created by the
// application; QML reaches it as "newKeloStyle".

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace QML {

class Style : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
public:
    explicit Style(QObject* parent = nullptr);
    ~Style() override;

    static Style* instance();

    QString fontFamily() const;
    // The colours the server's branding set, by name.
    QVariantMap colorsToVariantMap() const;

public slots:
    void setOnTheFlyBrandingColors(const QMap<QString, QString>& colors);

signals:
    void colorsChanged();
    void logoSourceChanged();

private:
    QMap<QString, QString> m_BrandingColors;
};

} // namespace QML
