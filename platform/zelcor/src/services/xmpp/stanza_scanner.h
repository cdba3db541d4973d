#pragma once
// Reads an XMPP stream's bytes as they arrive, before anything builds a document of them, and
// tells when a stanza goes beyond what this end takes: nested deeper than a depth, an element
// with more attributes than a count, or more bytes than a size. It only follows tags, quotes and
// names, one pass over each byte, so a hostile stanza costs no more than its bytes up to the
// bound. A stanza found complete is read once through an XML reader, so that a fragment the
// stream's parser could never read (a mismatched end, an unknown entity) is told at once instead
// of stalling the stream behind it.
//
// The stream's root element (<stream:stream>) is depth 0 and a stanza depth 1; a new stream
// header (after authentication) starts the count again.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace Zelcor {
namespace Services {
namespace Xmpp {

class StanzaScanner
{
public:
    struct Limits
    {
        int depth = 32;
        int attributesPerElement = 64;
        qint64 stanzaBytes = 256 * 1024;
        // For stanzas of the server itself (a roster of every directory user is one stanza).
        qint64 trustedStanzaBytes = 64 * 1024 * 1024;
        int nameBytes = 1024;
    };
    enum Verdict {
        Fine,
        TooDeep,
        TooManyAttributes,
        TooLarge,
        NotWellFormed,
    };
    // Whether a stanza whose top element carries this "from" (empty when none) is the server's own.
    using TrustedSender = std::function<bool(const QString& from)>;

    StanzaScanner();
    explicit StanzaScanner(const Limits& limits, TrustedSender trusted = {});

    // The verdict on the stream so far; once it is not Fine it stays so until reset.
    Verdict feed(const char* data, qint64 size);
    Verdict feed(const QByteArray& bytes) { return feed(bytes.constData(), bytes.size()); }
    void reset();

    const Limits& limits() const { return m_Limits; }
    // Bytes held for the stanza being read (never more than its bound).
    qint64 heldBytes() const { return m_Current.size(); }
    static const char* nameOf(Verdict verdict);

private:
    enum State {
        Text,
        TagOpen,
        StartName,
        InTag,
        AttributeName,
        AfterAttributeName,
        BeforeValue,
        Value,
        EmptyEnd,
        EndName,
        AfterEndName,
        Instruction,
        Markup,
        Comment,
        CharacterData,
    };
    Verdict step(char c);
    // A character more of an element's or attribute's name, which has a bound.
    Verdict appendToName(QByteArray& name, char c) const;
    Verdict startTagDone(bool empty);
    Verdict endTagDone();
    Verdict stanzaDone();
    qint64 stanzaBound() const;
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    Limits m_Limits;
    TrustedSender m_Trusted;
    Verdict m_Verdict = Fine;
    State m_State = Text;
    QList<QByteArray> m_Open; // names of the open elements, the stream's root first
    QByteArray m_Name;
    QByteArray m_AttributeName;
    QByteArray m_From; // of the stanza's top element, as written
    bool m_TopTag = false; // the tag being read opens a stanza
    bool m_Trusting = false; // the stanza being read is the server's own
    char m_Quote = 0;
    int m_Attributes = 0;
    QByteArray m_Markup; // after "<!", until it is known to be a comment or character data
    int m_EndMatch = 0; // characters matched of the end of a comment or character data
    int m_TagStart = 0; // where the tag being read begins in m_Current
    QByteArray m_Header; // the stream's root tag, which declares the stanzas' namespaces
    QByteArray m_Current; // bytes since the last stanza ended
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
