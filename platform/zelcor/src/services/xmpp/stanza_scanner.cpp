/*
 * Follows XML byte by byte with a small state machine and stops at the first byte that breaks a
 * bound or the syntax. feed() holds each byte in m_Current and passes it to step(), which moves
 * m_State and calls startTagDone() or endTagDone() when a tag closes. Those keep m_Open, the stack
 * of open names whose size gives the depth. When only the root is left open, stanzaDone() checks
 * the held bytes with an XML reader and empties them for the next stanza.
 */
#include "services/xmpp/stanza_scanner.h"

#include <QXmlStreamReader>

#include <utility>

namespace Zelcor {
namespace Services {
namespace Xmpp {

namespace {
const QByteArray StreamRoot = QByteArrayLiteral("stream:stream");
const QByteArray StreamEnd = QByteArrayLiteral("</stream:stream>");
const QByteArray From = QByteArrayLiteral("from");
const QByteArray CommentStart = QByteArrayLiteral("--");
const QByteArray CharacterDataStart = QByteArrayLiteral("[CDATA[");

// Characters that cannot stand in a name. step() first handles those that are allowed in its
// current state, then refuses the rest through this.
bool isMarkupStart(char c)
{
    return c == '<' || c == '>' || c == '=' || c == '"' || c == '\'' || c == '/';
}

// The ampersand is replaced last, so that nothing is decoded twice: "&amp;lt;" becomes "&lt;",
// where replacing it first would end in "<". Numeric character references stay as written.
QString attributeText(const QByteArray& written)
{
    return QString::fromUtf8(written)
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}
} // namespace

StanzaScanner::StanzaScanner()
    : StanzaScanner(Limits())
{ }

StanzaScanner::StanzaScanner(const Limits& limits, TrustedSender trusted)
    : m_Limits(limits)
    , m_Trusted(std::move(trusted))
{ }

const char* StanzaScanner::nameOf(Verdict verdict)
{
    switch (verdict) {
    case Fine:
        return "fine";
    case TooDeep:
        return "nested too deep";
    case TooManyAttributes:
        return "too many attributes";
    case TooLarge:
        return "too large";
    case NotWellFormed:
        return "not well-formed";
    }
    return "?";
}

// Puts each field back to its start value but keeps the limits and the sender check, which moves
// through the temporary and back.
void StanzaScanner::reset()
{
    *this = StanzaScanner(m_Limits, std::move(m_Trusted));
}

StanzaScanner::Verdict StanzaScanner::feed(const char* data, qint64 size)
{
    for (qint64 i = 0; i < size && m_Verdict == Fine; ++i) {
        // Appended before step(), which finds a tag's start from the size of m_Current. With the
        // default bound of 262144 bytes, that many pass and the next one gives TooLarge; text
        // between stanzas counts too.
        m_Current.append(data[i]);
        if (m_Current.size() > stanzaBound())
            m_Verdict = TooLarge;
        else
            m_Verdict = step(data[i]);
    }
    return m_Verdict;
}

qint64 StanzaScanner::stanzaBound() const
{
    // The larger bound applies only once the top element's start tag is complete, so that tag
    // itself must fit within stanzaBytes.
    return m_Trusting ? m_Limits.trustedStanzaBytes : m_Limits.stanzaBytes;
}

StanzaScanner::Verdict StanzaScanner::step(char c)
{
    switch (m_State) {
    case Text:
        if (c == '<') {
            m_State = TagOpen;
            m_TagStart = m_Current.size() - 1;
        }
        return Fine;
    case TagOpen:
        if (c == '/') {
            // EndName only appends, so the name of the last start tag has to go first.
            m_Name.clear();
            m_State = EndName;
        } else if (c == '?') {
            m_State = Instruction;
            m_EndMatch = 0;
        } else if (c == '!') {
            m_Markup.clear();
            m_State = Markup;
        } else if (isSpace(c) || isMarkupStart(c)) {
            return NotWellFormed;
        } else {
            // The element would open at this depth.
            if (!m_Open.isEmpty() && m_Open.size() > m_Limits.depth)
                return TooDeep;
            // The size of m_Open is the new element's depth, the root being 0: with a limit of 32,
            // size 32 passes and 33 is refused. Size 1 means only the root is open, so this tag
            // begins a stanza.
            m_TopTag = m_Open.size() == 1;
            m_Name = QByteArray(1, c);
            m_Attributes = 0;
            m_From.clear();
            m_State = StartName;
        }
        return Fine;
    case StartName:
        if (isSpace(c)) {
            m_State = InTag;
        } else if (c == '/') {
            m_State = EmptyEnd;
        } else if (c == '>') {
            return startTagDone(false);
        } else if (isMarkupStart(c)) {
            return NotWellFormed;
        } else {
            return appendToName(m_Name, c);
        }
        return Fine;
    case InTag:
        if (isSpace(c))
            return Fine;
        if (c == '/') {
            m_State = EmptyEnd;
            return Fine;
        }
        if (c == '>')
            return startTagDone(false);
        if (isMarkupStart(c))
            return NotWellFormed;
        // Counted at the first character of each name, namespace declarations included; with a
        // limit of 64 the 65th is refused before its value is read.
        if (++m_Attributes > m_Limits.attributesPerElement)
            return TooManyAttributes;
        m_AttributeName = QByteArray(1, c);
        m_State = AttributeName;
        return Fine;
    case AttributeName:
        if (c == '=') {
            m_State = BeforeValue;
        } else if (isSpace(c)) {
            m_State = AfterAttributeName;
        } else if (isMarkupStart(c)) {
            return NotWellFormed;
        } else {
            return appendToName(m_AttributeName, c);
        }
        return Fine;
    case AfterAttributeName:
        if (c == '=')
            m_State = BeforeValue;
        else if (!isSpace(c))
            return NotWellFormed;
        return Fine;
    case BeforeValue:
        if (c == '"' || c == '\'') {
            m_Quote = c;
            m_State = Value;
        } else if (!isSpace(c)) {
            return NotWellFormed;
        }
        return Fine;
    case Value:
        // Only the quote that opened the value ends it, so the other quote, "/" and ">" are plain
        // content here and do not close the tag.
        if (c == m_Quote)
            m_State = InTag;
        else if (c == '<')
            return NotWellFormed;
        else if (m_TopTag && m_AttributeName == From)
            m_From.append(c);
        return Fine;
    case EmptyEnd:
        return c == '>' ? startTagDone(true) : NotWellFormed;
    case EndName:
        if (c == '>')
            return endTagDone();
        if (isSpace(c)) {
            m_State = AfterEndName;
        } else if (isMarkupStart(c)) {
            return NotWellFormed;
        } else {
            return appendToName(m_Name, c);
        }
        return Fine;
    case AfterEndName:
        if (c == '>')
            return endTagDone();
        return isSpace(c) ? Fine : NotWellFormed;
    case Instruction:
        // m_EndMatch is 1 just when the previous character was "?", so "?>" ends the instruction
        // but the ">" of "<?>" does not.
        if (c == '>' && m_EndMatch == 1)
            m_State = Text;
        m_EndMatch = c == '?' ? 1 : 0;
        return Fine;
    case Markup:
        // A comment or character data; a document type has no place in a stream.
        m_Markup.append(c);
        if (m_Markup == CommentStart) {
            m_State = Comment;
            m_EndMatch = 0;
        } else if (m_Markup == CharacterDataStart) {
            m_State = CharacterData;
            // Goes on only while the text is a beginning of either opener, so m_Markup stays
            // within seven characters: "-" waits for more, "-x" is refused, and "<!DOCTYPE" fails
            // at its "D".
            m_EndMatch = 0;
        } else if (!CommentStart.startsWith(m_Markup) && !CharacterDataStart.startsWith(m_Markup)) {
            return NotWellFormed;
        }
        return Fine;
    case Comment:
    case CharacterData: {
        const char closing = m_State == Comment ? '-' : ']';
        // Counts the run of closing characters, so "]]>" and "]]]>" both end character data, while
        // any other character sets the run back to 0. Tags inside are not followed and add no
        // depth.
        if (c == '>' && m_EndMatch >= 2)
            m_State = Text;
        else
            m_EndMatch = c == closing ? m_EndMatch + 1 : 0;
        return Fine;
    }
    }
    return NotWellFormed;
}

StanzaScanner::Verdict StanzaScanner::appendToName(QByteArray& name, char c) const
{
    name.append(c);
    return name.size() > m_Limits.nameBytes ? TooLarge : Fine;
}

StanzaScanner::Verdict StanzaScanner::startTagDone(bool empty)
{
    m_State = Text;
    if (m_Name == StreamRoot && m_Open.size() <= 1 && !empty) {
        // A stream starts (again): what came before it is done with.
        m_Open = { m_Name };
        // Cut from the tag's "<", which leaves out an XML declaration before it. Clearing
        // m_Current then keeps the header out of the first stanza's size.
        m_Header = m_Current.mid(m_TagStart);
        m_Current.clear();
        return Fine;
    }
    // Without an open root, nothing but a non-empty stream root may start.
    if (m_Open.isEmpty())
        return NotWellFormed;
    // Asked once per stanza, before its content arrives, since the answer sets the bound for the
    // bytes that follow. Nested tags leave it as it is, and without a check the smaller bound
    // stays.
    if (m_TopTag && m_Trusted)
        m_Trusting = m_Trusted(attributeText(m_From));
    if (!empty) {
        m_Open.append(m_Name);
        return Fine;
    }
    // An empty top element such as "<presence/>" is a whole stanza and was never put on m_Open.
    return m_TopTag ? stanzaDone() : Fine;
}

StanzaScanner::Verdict StanzaScanner::endTagDone()
{
    m_State = Text;
    // The end tag must name the innermost open element, so "<a><b></a>" is refused at its last
    // character.
    if (m_Open.isEmpty() || m_Name != m_Open.last())
        return NotWellFormed;
    m_Open.removeLast();
    if (m_Open.size() == 1)
        return stanzaDone();
    // The root itself has closed: with m_Open empty, a further element is refused until a new
    // stream header comes.
    if (m_Open.isEmpty()) {
        m_Current.clear();
        m_Header.clear();
    }
    return Fine;
}

StanzaScanner::Verdict StanzaScanner::stanzaDone()
{
    // The root tag in front declares the prefixes the stanza uses and the end tag closes it, so
    // the reader sees one whole document. It finds what step() does not look for, such as an
    // undeclared prefix or a repeated attribute.
    QXmlStreamReader reader(m_Header + m_Current + StreamEnd);
    while (!reader.atEnd())
        reader.readNext();
    const bool readable = !reader.hasError();
    m_Current.clear();
    // The next stanza starts under the smaller bound again, until its own sender is known.
    m_Trusting = false;
    return readable ? Fine : NotWellFormed;
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
