#pragma once
// Qt's JSON parser, with what it allocates passed over by the leak checker. Qt 5.15 loses the
// earlier value of a repeated key that holds an object or an array; that block is the parser's
// own. Its allocating frames are inside Qt, which is built without frame pointers, so telling it
// by a suppression of the parser's frame would need the slow unwinder on every allocation of the
// process; the blocks allocated during the parse are the same set that suppression named.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace Zelcor {
namespace Utils {

QJsonDocument parseJson(const QByteArray& bytes, QJsonParseError* error = nullptr);

} // namespace Utils
} // namespace Zelcor
