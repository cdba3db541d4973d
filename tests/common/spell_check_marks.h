#pragma once
// The words of a text document that carry the spell-check underline as Qt Quick draws it.

#include <QStringList>

class QTextDocument;

namespace TestSupport {

// In document order; the highlighter's pending first pass runs first.
QStringList spellCheckMarkedWords(QTextDocument* document);

} // namespace TestSupport
