#include "zelcor/contacts/contacts.h"

namespace Zelcor {
namespace Contacts {

Contacts::Contacts(QObject* parent)
    : QObject(parent)
{ }

} // namespace Contacts
} // namespace Zelcor
