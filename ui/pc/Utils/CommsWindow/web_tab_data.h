#pragma once
// A tab showing a web page that an add-in connector opened; it has no icon.

#include "Utils/CommsWindow/tab_data.h"

namespace Utils {

class WebTabData : public TabData
{
    Q_OBJECT
    Q_PROPERTY(QString url READ getUrl WRITE setUrl NOTIFY urlChanged)
public:
    explicit WebTabData(const QString& url, QObject* parent = nullptr);

    QString getIconPath() const override { return QString(); }

    QString getUrl() const { return m_Url; }
    void setUrl(const QString& url);

signals:
    void urlChanged(QString url);

private:
    QString m_Url;
};

} // namespace Utils
