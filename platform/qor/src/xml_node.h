#pragma once
// The stored form of one parsed element, shared by the element handles that point into it.

#include "qor/xml/element.h"

#include <QVector>

namespace Qor {
namespace Xml {

struct Element::Node
{
    Bytes name;
    Bytes nameSpace;
    QByteArray text;
    QVector<Attribute> attributes;
    QVector<Bytes> attributeLocalNames; // beside attributes, same order
    QVector<std::shared_ptr<Node>> children;
};

} // namespace Xml
} // namespace Qor
