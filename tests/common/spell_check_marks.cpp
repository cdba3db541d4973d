#include "spell_check_marks.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace TestSupport {

QStringList spellCheckMarkedWords(QTextDocument* document)
{
    // A highlighter's first pass over a new document is a posted one.
    QCoreApplication::processEvents();
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            // The underline Qt Quick draws: it leaves other underline styles out.
            if (range.format.fontUnderline())
                words << block.text().mid(range.start, range.length);
        }
    }
    return words;
}

} // namespace TestSupport
