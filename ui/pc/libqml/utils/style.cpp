#include "libqml/utils/style.h"

namespace QML {
namespace {

Style* current = nullptr;

} // namespace

Style::Style(QObject* parent)
    : QObject(parent)
{
    current = this;
}

Style::~Style()
{
    if (current == this)
        current = nullptr;
}

Style* Style::instance()
{
    return current;
}

QString Style::fontFamily() const
{
    return QStringLiteral("Roboto");
}

QVariantMap Style::colorsToVariantMap() const
{
    QVariantMap colors;
    for (auto it = m_BrandingColors.constBegin(); it != m_BrandingColors.constEnd(); ++it)
        colors.insert(it.key(), it.value());
    return colors;
}

void Style::setOnTheFlyBrandingColors(const QMap<QString, QString>& colors)
{
    m_BrandingColors = colors;
    emit colorsChanged();
}

} // namespace QML
