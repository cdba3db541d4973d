#pragma once
// What the requests of one service object left: how many are still out, and the error of the last
// answer. The object tells doneChanged and errorChanged when these say so.

#include <QString>

namespace Zelcor {
namespace Services {

class ServiceRequestState
{
public:
    bool isDone() const { return m_Outstanding == 0; }
    // True when this request made the object busy: doneChanged(false) is due.
    bool start() { return m_Outstanding++ == 0; }
    // True when the last request out ended: doneChanged(true) is due.
    bool finish() { return --m_Outstanding == 0; }

    // The error kind of the last answer (0 none), with the server's code and text.
    int error(int& code, QString& text) const
    {
        code = m_ErrorCode;
        text = m_ErrorText;
        return m_ErrorKind;
    }
    // False when nothing changed (no error before and none now): errorChanged is not due.
    bool setError(int kind, int code, const QString& text)
    {
        if (kind == 0 && m_ErrorKind == 0)
            return false;
        m_ErrorKind = kind;
        m_ErrorCode = code;
        m_ErrorText = text;
        return true;
    }

private:
    int m_Outstanding = 0;
    int m_ErrorKind = 0;
    int m_ErrorCode = 0;
    QString m_ErrorText;
};

} // namespace Services
} // namespace Zelcor
