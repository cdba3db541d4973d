/*
 * Turns a list of strings into one string and back without loss. Each argument is written as its
 * length, a colon and its text, so the text needs no escaping and may itself hold colons, digits
 * or the prefix. The decoder accepts just the form the encoder writes and answers nullopt for the
 * rest.
 */
#include "argument_list_frame.h"

namespace SingleApp {

namespace {

const QLatin1String framePrefix("argv!");

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// The list {"ab", ""} becomes "argv!2:ab0:"; an empty list is the prefix alone.
QString encodeArgumentList(const QStringList& arguments)
{
    QString frame = framePrefix;
    for (const QString& argument : arguments)
        frame += QString::number(argument.size()) + QLatin1Char(':') + argument;
    return frame;
}

std::optional<QStringList> decodeArgumentList(const QString& frame)
{
    if (!frame.startsWith(framePrefix))
        return std::nullopt;
    QStringList arguments;
    int position = framePrefix.size();
    while (position < frame.size()) {
        // One spelling per length: a leading zero is only the length 0 itself.
        const int lengthStart = position;
        qint64 length = 0;
        while (position < frame.size() && isAsciiDigit(frame.at(position))) {
            length = length * 10 + (frame.at(position).unicode() - '0');
            // Never past the text's end, so the number cannot overflow either.
            if (length > frame.size())
                return std::nullopt;
            ++position;
        }
        const int digits = position - lengthStart;
        if (digits == 0 || (digits > 1 && frame.at(lengthStart) == QLatin1Char('0')))
            return std::nullopt;
        if (position >= frame.size() || frame.at(position) != QLatin1Char(':'))
            return std::nullopt;
        ++position;
        // The check in the loop used the whole frame, this one what is left: in "argv!5:ab" 5
        // passes there (9 characters), but 2 remain here.
        if (length > frame.size() - position)
            return std::nullopt;
        arguments.append(frame.mid(position, static_cast<int>(length)));
        position += static_cast<int>(length);
    }
    return arguments;
}

} // namespace SingleApp
