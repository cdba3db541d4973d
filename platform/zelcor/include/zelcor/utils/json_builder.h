#pragma once
// Builds one JSON object from values, nested maps and lists included.

#include <QString>
#include <QVariantMap>

namespace Zelcor {
namespace Utils {

class JsonBuilder
{
public:
    explicit JsonBuilder(const QVariantMap& values = QVariantMap());

    void set(const QString& key, const QVariant& value);
    // The object as JSON text: on one line when compact, else indented.
    QString toString(bool compact) const;

private:
    QVariantMap m_Values;
};

} // namespace Utils
} // namespace Zelcor
