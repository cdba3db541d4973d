/*
 * Holds the palette, font family and login picture address and tells listeners when they change.
 * The constructor fills m_Colors in stages: built-in values, variant replacements, derived
 * colours, then cached branding. In that phase setColor also records each value as the default;
 * later changes leave the default alone, so that setDefaults can return to it. Imports and
 * branding set their colours silently and send one notification at the end. Picture colours go
 * through a second table, which turns a path into a colour id for the palette.
 */
#include "libqml/utils/style.h"

#include "Utils/app_logging.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/utils/qml_contract_log.h"
#include "libqml/utils/style_color_file.h"
#include "libqml/utils/style_palette.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/on_the_fly_branding_cache_helper.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QSet>
#include <QTime>

namespace QML {
namespace {

const char* const defaultFontFamily = "Roboto";
const char* const fontFamilyKey = "defaultFontFamily";
const char* const defaultLogoSource = "qrc:/windows/LoginWindow/login_window_bg.png";

// Colour names, "#rgb" and "#rrggbb" pass; a "#" text of more than seven characters does not.
bool isAcceptedColorText(const QString& value)
{
    // Qt also reads #aarrggbb; the colour file carries no alpha, so eight digits are refused.
    return QColor::isValidColor(value) && !(value.startsWith(QLatin1Char('#')) && value.size() > 7);
}

} // namespace

Style* Style::m_self = nullptr;

Style::Style(bool readImageTable, QObject* parent)
    : QObject(parent)
    , m_FontFamily(QLatin1String(defaultFontFamily))
{
    if (m_self)
        LOG_ERROR << "!m_self failed";
    // From here instance() returns this object, even while the palette is still being built.
    m_Random.seed(static_cast<quint32>(QTime::currentTime().msec()));
    m_self = this;

    setFontFamily(QLatin1String(defaultFontFamily), false);
    initColors();
    if (readImageTable)
        readImageColors();
    // Ends the phase in which values become defaults and unknown ids go unreported, so it has to
    // follow initColors.
    m_Initializing = false;

    for (const char* font : { ":/fonts/Roboto-Italic.ttf", ":/fonts/Roboto-Light.ttf", ":/fonts/Roboto-Medium.ttf",
             ":/fonts/Roboto-Regular.ttf" }) {
        // addApplicationFont returns -1 on failure; the remaining fonts are still tried.
        if (QFontDatabase::addApplicationFont(QLatin1String(font)) < 0)
            LOG_ERROR << "Cannot register the font " << font;
    }
}

Style::Style(QObject* parent)
    : Style(true, parent)
{ }

Style::~Style()
{
    // A later instance may have taken the pointer over; it must not be cleared then.
    if (m_self == this)
        m_self = nullptr;
}

Style* Style::instance()
{
    if (!m_self)
        LOG_ERROR << "m_self failed";
    return m_self;
}

// The receiver is the context of the connection: once it is destroyed, the slot is no longer
// called. The returned handle allows an earlier disconnect.
QMetaObject::Connection Style::connectColorsChanged(QObject* receiver, std::function<void()> slot)
{
    return CHECKED_CONNECT(this, &Style::colorsChanged, receiver, std::move(slot));
}

void Style::setFontFamily(const QString& family, bool force)
{
    // With force the signal is sent even for the same family.
    if (family == m_FontFamily && !force)
        return;
    m_FontFamily = family;
    emit fontFamilyChanged();
}

QString Style::logoSource() const
{
    if (Zelcor::Setting::Settings::isDesktopUCaaSMode()) {
        // The cache is checked on every call, so a picture that was stored or removed meanwhile
        // takes effect at the next read.
        const QUrl cached = Zelcor::Utils::OnTheFlyBrandingCacheHelper::loginBgCacheFilePath();
        if (QFileInfo::exists(cached.toLocalFile()))
            return cached.toString();
    }
    return QLatin1String(defaultLogoSource);
}

QVariantMap Style::colorsToVariantMap() const
{
    QVariantMap colors;
    // name() gives "#rrggbb", so the alpha of an entry is not part of the map.
    for (auto it = m_Colors.constBegin(); it != m_Colors.constEnd(); ++it)
        colors.insert(it.key(), it.value().color.name());
    return colors;
}

void Style::refreshBranding()
{
    // Emptied before initColors, which in desktop UCaaS mode would otherwise import the old cached
    // colours again.
    Zelcor::Utils::OnTheFlyBrandingCacheHelper::clearCachedContents();
    initColors();
    emit logoSourceChanged();
}

// ---- picture colour table

bool Style::isBrandedImage(const QString& imagePath) const
{
    return m_ImageColors.contains(PngColorTable::baseName(imagePath));
}

// Goes from the path to its record, from the state suffix to a colour id and from there to the
// palette. A picture outside the table gives black.
QColor Style::getImageColor(const QString& imagePath) const
{
    // The condition text is the logged record.
    // clang-format off
    ASSERT_RETURN_VALUE(isBrandedImage( imagePath ), QColor(Qt::black));
    // clang-format on
    return paletteColor(
        PngColorTable::stateColorId(m_ImageColors.value(PngColorTable::baseName(imagePath)), imagePath));
}

QString Style::getOriginalImagePath(const QString& imagePath) const
{
    const QString imageBase = PngColorTable::baseName(imagePath);
    // The condition text is the logged record.
    // clang-format off
    ASSERT_RETURN_VALUE(isBrandedImage( imageBase ), QString());
    // clang-format on
    return m_ImageColors.value(imageBase).sourcePath;
}

void Style::readImageColors()
{
    PngColorTable::read(QLatin1String(PngColorTable::ResourcePath), &m_ImageColors);
}

// ---- palette

QColor Style::getColor(const QString& id) const
{
    // A document naming no colour of the palette is a fault of the document, not of the palette.
    if (!m_Initializing && !m_Colors.contains(id))
        qCWarning(qmlContract).noquote() << "Unknown colour id:" << id;
    return paletteColor(id);
}

QColor Style::paletteColor(const QString& id) const
{
    // During construction entries are still missing or without a valid colour, which is no reason
    // for a warning.
    if (m_Initializing)
        return m_Colors.value(id).color;
    const auto found = m_Colors.constFind(id);
    if (found == m_Colors.constEnd() || !found->color.isValid()) {
        LOG_WARNING << "Unsupported color id: " << id;
        return found == m_Colors.constEnd() ? QColor() : found->color;
    }
    return found->color;
}

QStringList Style::colorNames(int level) const
{
    QStringList names;
    for (auto it = m_Colors.constBegin(); it != m_Colors.constEnd(); ++it) {
        if (it->level <= level)
            names << it.key();
    }
    return names;
}

// The caller chooses the level an unknown id counts as: changeColor takes Basic, the import and
// branding take Advanced.
Style::Level Style::levelOf(const QString& id, Level missing) const
{
    const auto found = m_Colors.constFind(id);
    return found == m_Colors.constEnd() ? missing : found->level;
}

void Style::initColors()
{
    for (const StylePalette::BuiltInColor& color : StylePalette::builtInColors())
        setColor(color.id, color.defaultColor, color.level, false);
    if (Zelcor::Setting::Settings::isUCaaSVariant()) {
        for (const StylePalette::VariantColor& color : StylePalette::variantColors()) {
            // Replaces a colour only while it still has the built-in value this row expects; rgb()
            // leaves alpha out of the comparison.
            if (m_Colors.value(color.id).color.rgb() == QColor(color.builtIn).rgb())
                setColor(color.id, color.color, Basic, false);
        }
    }
    // Comes after both tables, so that derived colours see the replaced sources.
    applyDerivedColors(false);
    if (Zelcor::Setting::Settings::isDesktopUCaaSMode())
        importCsv(Zelcor::Utils::OnTheFlyBrandingCacheHelper::onTheFlyBrandingColorsCSVFilePath(), Advanced);
    notifyColorsChanged();
}

void Style::setColor(const QString& id, const QString& value, Level level, bool notify)
{
    const QColor current = paletteColor(id);
    // name() is lower case, so the same colour written in capitals is not caught here and is
    // simply stored again.
    if (current.isValid() && current.name() == value)
        return;
    if (!m_Initializing && !isAcceptedColorText(value)) {
        qDebug().noquote().nospace() << "invalid color: " << value;
        return;
    }
    ColorEntry entry;
    entry.color = QColor(value);
    entry.level = level;
    const auto existing = m_Colors.constFind(id);
    // During construction the latest value becomes the default: a built-in "#112233" replaced by a
    // variant's "#445566" leaves "#445566" as the colour setDefaults restores.
    if (m_Initializing)
        entry.defaultColor = value;
    else if (existing != m_Colors.constEnd())
        entry.defaultColor = existing->defaultColor;
    // Accepted "#" texts carry no alpha, so the entry's own is kept; otherwise a translucent
    // colour would turn opaque with each change.
    if (existing != m_Colors.constEnd())
        entry.color.setAlpha(existing->color.alpha());
    m_Colors.insert(id, entry);
    if (notify)
        notifyColorsChanged();
}

void Style::applyColor(const QString& to, const QString& from, double factor)
{
    // Only logs; the method goes on with whatever the entries contain.
    if (!(m_Colors.contains(to) && (from.isEmpty() || QColor(from).isValid() || m_Colors.value(from).color.isValid())))
        LOG_ERROR << "m_Colors.contains( to ) && ( from.isEmpty() || QColor( from ).isValid() || "
                     "m_Colors.value( from ).color.isValid() ) failed";
    ColorEntry entry = m_Colors.value(to);
    // A target changed away from its default no longer follows its source.
    if (!m_Initializing && entry.color.name() != entry.defaultColor)
        return;
    QColor color = entry.color;
    // During construction a target with a valid colour of its own keeps it and takes only the
    // alpha from the row. Only a target without one copies its source.
    if (!from.isEmpty() && (!m_Initializing || !color.isValid())) {
        if (QColor::isValidColor(from))
            color = QColor(from);
        else
            color = QColor(m_Colors.value(from).color.name());
    }
    // The fraction is cut off: a factor of 0.5 gives 127.
    color.setAlpha(static_cast<int>(factor * 255));
    entry.color = color;
    if (m_Initializing)
        entry.defaultColor = color.name();
    m_Colors.insert(to, entry);
}

void Style::applyDerivedColors(bool emitSignal)
{
    // Table order matters: a row whose source is the target of an earlier row reads the value that
    // row left.
    for (const StylePalette::DerivedColor& row : StylePalette::derivedColors())
        applyColor(row.target, row.source, row.alphaFactor);
    if (!m_Initializing && emitSignal)
        emit colorsChanged();
}

void Style::notifyColorsChanged()
{
    QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
    if (!engine)
        return;
    // Emptied before the signal, so that a receiver loading components in response does not get
    // them from the old cache. Without a shared engine neither step happens.
    engine->clearComponentCache();
    emit colorsChanged();
}

void Style::changeColor(const QString& colorId, const QString& color)
{
    setColor(colorId, color, levelOf(colorId, Basic), true);
    // Sends colorsChanged once more after the derived pass, since the signal from setColor went
    // out before the derived colours were updated.
    applyDerivedColors(true);
}

void Style::invertAll(int level)
{
    for (auto it = m_Colors.begin(); it != m_Colors.end(); ++it) {
        // Flips red, green and blue and leaves alpha alone: #102030 becomes #efdfcf.
        if (it->level <= level)
            it->color = QColor::fromRgba(it->color.rgba() ^ 0xffffffu);
    }
    if (level < Advanced)
        applyDerivedColors(false);
    notifyColorsChanged();
}

void Style::randomizeAll(int level)
{
    QSet<QRgb> drawn;
    // Iterates over a copy because setColor writes to m_Colors; fully transparent colours are
    // skipped below.
    const QMap<QString, ColorEntry> colors = m_Colors;
    for (auto it = colors.constBegin(); it != colors.constEnd(); ++it) {
        if (it->level > level || it->color.alpha() == 0)
            continue;
        QRgb rgb = 0;
        do {
            // The drawn value is opaque, and the set keeps any two ids from getting the same
            // colour in one run. setColor then puts the entry's own alpha back.
            rgb = qRgb(0, 0, 0) | (m_Random.generate() & 0xffffffu);
        } while (drawn.contains(rgb));
        drawn.insert(rgb);
        setColor(it.key(), QColor(rgb).name(), it->level, false);
    }
    if (level < Advanced)
        applyDerivedColors(false);
    notifyColorsChanged();
}

void Style::setDefaults(int level, bool signalChange)
{
    const QMap<QString, ColorEntry> colors = m_Colors;
    for (auto it = colors.constBegin(); it != colors.constEnd(); ++it) {
        if (it->level <= level)
            setColor(it.key(), it->defaultColor, it->level, false);
    }
    // Entries above the given level were skipped; this pass lets derived ones among them that
    // still have their default take up the restored sources.
    if (level < Advanced)
        applyDerivedColors(signalChange);
    // The font is reset at every level, and its signal does not depend on signalChange.
    setFontFamily(QLatin1String(defaultFontFamily), false);
    if (signalChange)
        notifyColorsChanged();
}

void Style::setDefaults(int level)
{
    setDefaults(level, true);
}

void Style::importCsv(const QUrl& filename, int level)
{
    QMap<QString, QString> entries;
    if (!StyleColorFile::read(filename.toLocalFile(), &entries))
        return;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        // The font family travels in the same file under its own key and must not reach setColor,
        // which expects a colour.
        if (it.key() == QLatin1String(fontFamilyKey)) {
            setFontFamily(it.value(), true);
            continue;
        }
        // Ids the palette does not know count as Advanced, so an import at a lower level ignores
        // them.
        const Level entryLevel = levelOf(it.key(), Advanced);
        if (entryLevel <= level)
            setColor(it.key(), it.value(), entryLevel, false);
    }
    if (level < Advanced)
        applyDerivedColors(false);
    notifyColorsChanged();
}

bool Style::exportCsv(const QUrl& filename, bool exportFont, int level)
{
    QMap<QString, QString> entries;
    // name() writes no alpha; an import keeps that of the existing entry.
    for (const QString& id : colorNames(level))
        entries.insert(id, getColor(id).name());
    if (exportFont)
        entries.insert(QLatin1String(fontFamilyKey), m_FontFamily);
    return StyleColorFile::write(filename.toLocalFile(), entries);
}

void Style::colorsCsvFilePathChanged(const QUrl& filename)
{
    importCsv(filename, Advanced);
}

void Style::setOnTheFlyBrandingColors(const QMap<QString, QString>& colors)
{
    if (Zelcor::Setting::Settings::isDesktopUCaaSMode()) {
        // Kept for the next start, which reads it back while it builds the palette.
        const QString cacheFile
            = Zelcor::Utils::OnTheFlyBrandingCacheHelper::onTheFlyBrandingColorsCSVFilePath().toLocalFile();
        if (!QDir().mkpath(QFileInfo(cacheFile).absolutePath()))
            LOG_ERROR << "Cannot create the branding cache folder of " << cacheFile;
        StyleColorFile::write(cacheFile, colors);
    }
    // Back to the defaults first, so that colours of an earlier branding missing from the new map
    // do not linger. It stays silent because the single notification follows below.
    setDefaults(Advanced, false);
    for (auto it = colors.constBegin(); it != colors.constEnd(); ++it)
        setColor(it.key(), it.value(), levelOf(it.key(), Advanced), false);
    applyDerivedColors(false);
    notifyColorsChanged();
}

} // namespace QML
