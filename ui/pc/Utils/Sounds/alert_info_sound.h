#pragma once
// Distinctive rings: the alert-info value of an incoming call names the ring it wants.

#include <QByteArray>
#include <QString>

namespace Utils {
namespace Sounds {

// The sound of an alert-info value ("<http://127.0.0.1/Bellcore-dr3>", case aside); empty for
// any value that names none.
QString soundForAlertInfo(const QByteArray& alertInfo);

// The alert-info value that asks for no ring at all.
bool isSilentAlertInfo(const QByteArray& alertInfo);

} // namespace Sounds
} // namespace Utils
