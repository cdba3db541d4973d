#pragma once
// A parsed XML element and its attributes. Elements are cheap handles into the parsed tree;
// a default-made element (and the result of parsing bad input) is invalid.

#include "qor/bytes.h"
#include "qor/container/list.h"

#include <memory>

namespace Qor {
namespace Xml {

class Attribute
{
public:
    Attribute() = default;
    Attribute(const Bytes& name, const Bytes& nameSpace, const Bytes& value);

    // False for the attribute an element does not have; its value is then null.
    bool isValid() const { return !m_Name.isNull(); }
    const Bytes& Name() const { return m_Name; }
    const Bytes& Namespace() const { return m_Namespace; }
    const Bytes& Value() const { return m_Value; }

private:
    Bytes m_Name; // as written, with its prefix if any
    Bytes m_Namespace;
    Bytes m_Value;
};

class Element
{
public:
    struct Node;

    Element() = default;
    explicit Element(std::shared_ptr<const Node> node);

    bool isValid() const { return m_Node != nullptr; }
    bool isNull() const { return m_Node == nullptr; }

    // The name without its namespace prefix, and the namespace URI.
    Bytes Name() const;
    Bytes Namespace() const;
    // The character data directly inside the element, in document order.
    Bytes Text() const;
    // The child elements in document order.
    Container::List<Element> Children() const;
    Container::List<Attribute> Attributes() const;

    // With an empty namespace the attribute is found by its name as written (prefix included)
    // or by its local name when it has no namespace. A missing attribute is invalid.
    Attribute getAttribute(const Bytes& name, const Bytes& nameSpace = Bytes()) const;

private:
    std::shared_ptr<const Node> m_Node;
};

} // namespace Xml
} // namespace Qor
