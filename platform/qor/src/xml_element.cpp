/*
 * Gives read access to a parsed XML tree through light handles that share ownership of its nodes.
 * A handle without a node answers with empty values, so lookups can be chained without checking
 * each step.
 */
#include "qor/xml/element.h"

#include "xml_node.h"

namespace Qor {
namespace Xml {

Attribute::Attribute(const Bytes& name, const Bytes& nameSpace, const Bytes& value)
    : m_Name(name)
    , m_Namespace(nameSpace)
    , m_Value(value)
{ }

Element::Element(std::shared_ptr<const Node> node)
    : m_Node(std::move(node))
{ }

Bytes Element::Name() const
{
    return m_Node ? m_Node->name : Bytes();
}
Bytes Element::Namespace() const
{
    return m_Node ? m_Node->nameSpace : Bytes();
}
Bytes Element::Text() const
{
    return m_Node ? Bytes(m_Node->text) : Bytes();
}

Container::List<Element> Element::Children() const
{
    Container::List<Element> children;
    if (!m_Node)
        return children;
    children.reserve(m_Node->children.size());
    // Each handle shares ownership of its child, so that subtree outlives the parent's handle if
    // need be.
    for (const std::shared_ptr<Node>& child : m_Node->children)
        children.append(Element(child));
    return children;
}

Container::List<Attribute> Element::Attributes() const
{
    Container::List<Attribute> attributes;
    if (m_Node)
        for (const Attribute& attribute : m_Node->attributes)
            attributes.append(attribute);
    return attributes;
}

// For x:id in namespace urn:a, "x:id" without a namespace matches and so does "id" with urn:a, but
// "id" alone does not. The first match wins.
Attribute Element::getAttribute(const Bytes& name, const Bytes& nameSpace) const
{
    if (!m_Node)
        return Attribute();
    for (int i = 0; i < m_Node->attributes.size(); ++i) {
        const Attribute& attribute = m_Node->attributes.at(i);
        // The same index serves both vectors, so they must stay equally long and in the same
        // order.
        const Bytes& localName = m_Node->attributeLocalNames.at(i);
        const bool found = nameSpace.isEmpty()
            ? attribute.Name() == name || (attribute.Namespace().isEmpty() && localName == name)
            : attribute.Namespace() == nameSpace && localName == name;
        if (found)
            return attribute;
    }
    return Attribute();
}

} // namespace Xml
} // namespace Qor
