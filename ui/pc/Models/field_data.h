#pragma once
// The kinds of fields of a contact card.

#include <QObject>

namespace Models {

class FieldData
{
    Q_GADGET
public:
};

} // namespace Models
