/*
 * Converts the screen size into pixel sizes for the named parts of the room console's layout, each
 * a fixed fraction of the screen's width or height. The constructor computes all of them once, and
 * getSize only reads the stored results. A later change of resolution has no effect on an existing
 * helper.
 */
#include "Utils/ConferenceRoom/conference_room_size_helper.h"

#include <QMetaEnum>
#include <QScreen>

namespace Utils {

// A null screen gives an invalid QSize, which the other constructor turns into 0 by 0, so every
// size becomes 0.
ConferenceRoomSizeHelper::ConferenceRoomSizeHelper(QScreen* screen, QObject* parent)
    : ConferenceRoomSizeHelper(screen ? screen->size() : QSize(), parent)
{ }

// m_Is4K is computed from m_ScreenSize, so m_ScreenSize must stay declared before it in the class.
// Both dimensions have to reach their limit: 3840 by 2160 counts, while 3440 by 1440 or an upright
// 2160 by 3840 does not.
ConferenceRoomSizeHelper::ConferenceRoomSizeHelper(const QSize& screenSize, QObject* parent)
    : QObject(parent)
    , m_ScreenSize(screenSize.isValid() ? screenSize : QSize(0, 0))
    , m_Is4K(m_ScreenSize.width() >= 3840 && m_ScreenSize.height() >= 2160)
{
    computeSizes();
}

// A name that is not in the table gives 0, the same as a name without a fraction.
int ConferenceRoomSizeHelper::getSize(SizeName name) const
{
    return m_Sizes.value(name, 0);
}

// Goes through the enum's own names instead of the table, so a new SizeName without a fraction
// still gets an entry, with size 0.
void ConferenceRoomSizeHelper::computeSizes()
{
    const QHash<int, Fraction> table = fractions();
    const QMetaEnum names = QMetaEnum::fromType<SizeName>();
    for (int index = 0; index < names.keyCount(); ++index) {
        const int name = names.value(index);
        const auto fraction = table.constFind(name);
        if (fraction == table.constEnd()) {
            m_Sizes.insert(name, 0);
            continue;
        }
        const int dimension = fraction->ofWidth ? m_ScreenSize.width() : m_ScreenSize.height();
        // The cast cuts the decimals off: at a height of 1080, 0.028 gives 30.24 and thus 30, and
        // 0.0035 gives 3.78 and thus 3. On a very low screen thin items vanish: at a height of
        // 285, 0.0035 yields 0.
        m_Sizes.insert(name, static_cast<int>(dimension * fraction->value));
    }
}

// The table depends on m_Is4K through the side margins, so it is built per helper and cannot be
// shared as a constant.
QHash<int, ConferenceRoomSizeHelper::Fraction> ConferenceRoomSizeHelper::fractions() const
{
    // A large screen is seen from further away: its side margins stay narrow.
    const double sideMargin = m_Is4K ? 0.01 : 0.025;
    // These two only make the table readable: they fill ofWidth, which selects the dimension that
    // is multiplied.
    const bool W = true;
    const bool H = false;
    // Many widths are taken from the height on purpose of proportion: ButtonWidth and ButtonHeight
    // both use 0.08 of it, so a button is square, 86 by 86 at a height of 1080. The setup window
    // takes 0.64 of each dimension and so keeps the screen's shape, 1228 by 691 at 1920 by 1080.
    // HorizontalSideMargin is 48 at a width of 1920 but only 38 at 3840.
    return {
        { MainViewContentAreaWidth, { 0.3385, W } },
        { MainViewContentVerticalMargin, { 0.15, H } },
        { TinyMargin, { 0.005, H } },
        { SmallMargin, { 0.01, H } },
        { MediumMargin, { 0.02, H } },
        { LargeMargin, { 0.035, H } },
        { HorizontalSideMargin, { sideMargin, W } },
        { VerticalSideMargin, { sideMargin, H } },
        { AudioCallDetailsTopMargin, { 0.25, H } },
        { SessionControlsSideMargin, { 0.025, H } },
        { MainViewNormalTextFontSize, { 0.028, H } },
        { MainViewLargeTextFontSize, { 0.033, H } },
        { EventHeadingFontSize, { 0.033, H } },
        { EventDetailsFontSize, { 0.028, H } },
        { SearchViewLargeTextFontSize, { 0.033, H } },
        { SearchViewNormalTextFontSize, { 0.028, H } },
        { CommsViewNormalTextFontSize, { 0.028, H } },
        { CommsViewLargeTextFontSize, { 0.04, H } },
        { CommsViewCallDetailsTextFontSize, { 0.033, H } },
        { CommsViewLeftPaneFontSize, { 0.024, H } },
        { TextButtonFontSize, { 0.023, H } },
        { SetupVersionTextFontSize, { 0.02, H } },
        { ButtonWidth, { 0.08, H } },
        { ButtonHeight, { 0.08, H } },
        { TextButtonHeight, { 0.07, H } },
        { WideButtonWidth, { 0.18, H } },
        // ButtonSpacing has no fraction: it is always 0.
        { DialpadInputFieldHeight, { 0.05, H } },
        { DialpadButtonWidth, { 0.12, H } },
        { DialpadVideoIconHeight, { 0.032, H } },
        { MainViewDialpadWidth, { 0.3, H } },
        { LeftPaneWidth, { 0.2, W } },
        { DividerLineHeight, { 0.004, H } },
        { ConferenceInfoIconSize, { 0.023, H } },
        { ConferenceInfoDetailsSpacing, { 0.015, H } },
        { DeleteButtonHeight, { 0.032, H } },
        { FocusIndicatorWidth, { 0.0035, H } },
        { FooterTextSpacing, { 0.005, H } },
        { ParticipantDelegateHeight, { 0.05, H } },
        { ParticipantDelegateIconHeight, { 0.025, H } },
        { ButtonExtraHotAreaWidth, { 0.005, H } },
        { LeftPaneDialpadButtonExtraHotAreaWidth, { 0.006, H } },
        { SessionButtonsBackgroundRadius, { 0.015, H } },
        { MuteIconSize, { 0.13, H } },
        { EventBoxSpacing, { 0.02, H } },
        { EventBoxTopMargin, { 0.015, H } },
        { ScrollBarWidth, { 0.01, H } },
        { LogoSize, { 0.04, H } },
        { MainViewBoxSpacing, { 0.01, H } },
        { CallAnswerButtonExtraWidth, { 0.2, H } },
        { UploadLogsDialogWidth, { 0.25, W } },
        { SetupWindowWidth, { 0.64, W } },
        { SetupWindowHeight, { 0.64, H } },
        { SetupSigninContentHorizontalMargin, { 0.15, H } },
        { SetupNavigationPaneWidth, { 0.32, H } },
        { SetupSwitchWidth, { 0.05, H } },
        { SetupSwitchHeight, { 0.02, H } },
        { SetupSmallTextFontSize, { 0.023, H } },
    };
}

} // namespace Utils
