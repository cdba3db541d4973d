#pragma once
// An error the server's web-services interface answered with: its text and its code.

#include <QMetaType>
#include <QString>

namespace Zelcor {
namespace Qvi {

class QviErrorInfo
{
public:
    QviErrorInfo() = default;
    QviErrorInfo(int code, const QString& text)
        : m_Code(code)
        , m_Text(text)
    { }

    int code() const { return m_Code; }
    QString text() const { return m_Text; }
    bool isError() const { return m_Code != 0; }

private:
    int m_Code = 0;
    QString m_Text;
};

} // namespace Qvi
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Qvi::QviErrorInfo)
