#pragma once
// The participants of a communication session.

#include <QObject>

namespace Zelcor {
namespace Utils {
class StringProvider;
}
namespace Models {

class CommsSessionParticipants : public QObject
{
    Q_OBJECT
public:
    explicit CommsSessionParticipants(QObject* parent = nullptr);

    // The program's texts for participant lists (not owned); null falls back to built-in texts.
    static void setStringProvider(Utils::StringProvider* provider);
    static Utils::StringProvider* stringProvider();
};

} // namespace Models
} // namespace Zelcor
