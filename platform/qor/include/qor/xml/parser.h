#pragma once
// Parses a whole XML document into its root element. Bad input gives an invalid element and,
// when asked for, the reason; it never throws or crashes.

#include "qor/bytes.h"
#include "qor/xml/element.h"

#include <QString>

namespace Qor {
namespace Xml {

class Parser
{
public:
    enum Encoding {
        EncodingDeclared = 0, // as the document's declaration or byte-order mark says, else UTF-8
        EncodingUtf8 = 1,
        EncodingLatin1 = 2
    };
    // Deeper documents are refused rather than risking the stack.
    static constexpr int MaximumDepth = 256;

    static Element parse(const Bytes& bytes, int encoding = EncodingDeclared, QString* error = nullptr);
};

} // namespace Xml
} // namespace Qor
