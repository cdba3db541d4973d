/*
 * Builds a tree of nodes from XML bytes by following the reader's events with a stack of open
 * elements. A start event hangs a new node under the innermost open one, text is added to that
 * one, and an end event closes it. Failures return an empty Element and, if the caller passed a
 * string, a reason.
 */
#include "qor/xml/parser.h"

#include "xml_node.h"

#include <QXmlStreamReader>

#include <vector>

namespace Qor {
namespace Xml {

namespace {

Bytes toBytes(const QStringRef& text)
{
    return Bytes(text.toUtf8());
}

Element fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return Element();
}

} // namespace

Element Parser::parse(const Bytes& bytes, int encoding, QString* error)
{
    // Cleared first, so a text left from an earlier call cannot be taken for a failure of this
    // one.
    if (error)
        error->clear();
    QXmlStreamReader reader;
    switch (encoding) {
    case EncodingDeclared:
        reader.addData(bytes.toByteArray());
        break;
    // Text handed over as characters makes the reader ignore the declared encoding.
    case EncodingUtf8:
        reader.addData(QString::fromUtf8(bytes.toByteArray()));
        break;
    case EncodingLatin1:
        reader.addData(QString::fromLatin1(bytes.toByteArray()));
        break;
    default:
        return fail(error, QStringLiteral("Unknown encoding %1").arg(encoding));
    }

    std::shared_ptr<Element::Node> root;
    // Plain pointers suffice: root owns the first node, and each later one is owned by its
    // parent's children before it is pushed.
    std::vector<Element::Node*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The limit also bounds the recursion that releasing nested shared pointers causes.
            if (static_cast<int>(open.size()) >= MaximumDepth)
                return fail(error,
                    QStringLiteral("Elements nested deeper than %1 at line %2")
                        .arg(MaximumDepth)
                        .arg(reader.lineNumber()));
            auto node = std::make_shared<Element::Node>();
            node->name = toBytes(reader.name());
            node->nameSpace = toBytes(reader.namespaceUri());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes) {
                node->attributes.append(Attribute(
                    toBytes(attribute.qualifiedName()), toBytes(attribute.namespaceUri()), toBytes(attribute.value())));
                node->attributeLocalNames.append(toBytes(attribute.name()));
            }
            if (open.empty())
                root = node;
            else
                open.back()->children.append(node);
            open.push_back(node.get());
            break;
        }
        case QXmlStreamReader::EndElement:
            // The reader reports an end only for an element it has started, so the stack is not
            // empty here.
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Text around child elements is joined: <a>x<b/>y</a> gives "xy" for a. Characters
            // outside the root have no node to go to.
            if (!open.empty())
                open.back()->text += reader.text().toUtf8();
            break;
        default:
            break;
        }
    }
    // Checked before root, because input that breaks off midway has already left a partial tree,
    // which must not be returned.
    if (reader.hasError())
        return fail(error,
            QStringLiteral("%1 at line %2, column %3")
                .arg(reader.errorString())
                .arg(reader.lineNumber())
                .arg(reader.columnNumber()));
    if (!root)
        return fail(error, QStringLiteral("No root element"));
    return Element(root);
}

} // namespace Xml
} // namespace Qor
