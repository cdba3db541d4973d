// The base library's XML parser. The first byte picks the encoding, the rest is the document;
// every element and attribute of the tree is visited.

#include "fuzz_support.h"
#include "qor/xml/parser.h"

using Qor::Xml::Element;

KELO_FUZZ_SETUP

namespace {

void visit(const Element& element, int depth)
{
    Fuzz::expect(depth <= Qor::Xml::Parser::MaximumDepth);
    element.Name();
    element.Namespace();
    element.Text();
    // Every attribute is found by its name as written.
    for (const Qor::Xml::Attribute& attribute : element.Attributes())
        Fuzz::expect(element.getAttribute(attribute.Name()).isValid());
    for (const Element& child : element.Children())
        visit(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QString error;
    const Element root = Qor::Xml::Parser::parse(
        Qor::Bytes(reinterpret_cast<const char*>(data) + 1, int(size) - 1), data[0] % 3, &error);
    Fuzz::expect(root.isValid() == error.isEmpty());
    if (root.isValid())
        visit(root, 1);
    return 0;
}
