#pragma once
// Every length, margin and font size of the meeting-room screens as a fraction of the screen, so
// that one set of documents fits any room display. The values are computed once, from the screen
// the helper is built on; a later change of the screen or its resolution is not followed.

#include <QHash>
#include <QObject>
#include <QSize>

class QScreen;

namespace Utils {

class ConferenceRoomSizeHelper : public QObject
{
    Q_OBJECT
public:
    // Of a fixed type, so a number QML passes that names no size is still a value of it.
    enum SizeName : int {
        MainViewContentAreaWidth = 0,
        MainViewContentVerticalMargin,
        TinyMargin,
        SmallMargin,
        MediumMargin,
        LargeMargin,
        HorizontalSideMargin,
        VerticalSideMargin,
        AudioCallDetailsTopMargin,
        SessionControlsSideMargin,
        MainViewNormalTextFontSize,
        MainViewLargeTextFontSize,
        EventHeadingFontSize,
        EventDetailsFontSize,
        SearchViewLargeTextFontSize,
        SearchViewNormalTextFontSize,
        CommsViewNormalTextFontSize,
        CommsViewLargeTextFontSize,
        CommsViewCallDetailsTextFontSize,
        CommsViewLeftPaneFontSize,
        TextButtonFontSize,
        SetupVersionTextFontSize,
        ButtonWidth,
        ButtonHeight,
        TextButtonHeight,
        WideButtonWidth,
        ButtonSpacing,
        DialpadInputFieldHeight,
        DialpadButtonWidth,
        DialpadVideoIconHeight,
        MainViewDialpadWidth,
        LeftPaneWidth,
        DividerLineHeight,
        ConferenceInfoIconSize,
        ConferenceInfoDetailsSpacing,
        DeleteButtonHeight,
        FocusIndicatorWidth,
        FooterTextSpacing,
        ParticipantDelegateHeight,
        ParticipantDelegateIconHeight,
        ButtonExtraHotAreaWidth,
        LeftPaneDialpadButtonExtraHotAreaWidth,
        SessionButtonsBackgroundRadius,
        MuteIconSize,
        EventBoxSpacing,
        EventBoxTopMargin,
        ScrollBarWidth,
        LogoSize,
        MainViewBoxSpacing,
        CallAnswerButtonExtraWidth,
        UploadLogsDialogWidth,
        SetupWindowWidth,
        SetupWindowHeight,
        SetupSigninContentHorizontalMargin,
        SetupNavigationPaneWidth,
        SetupSwitchWidth,
        SetupSwitchHeight,
        SetupSmallTextFontSize
    };
    Q_ENUM(SizeName)

    // A null screen gives every name the value 0.
    ConferenceRoomSizeHelper(QScreen* screen, QObject* parent);
    // For a screen size known without a screen object (tests, a screen that went away).
    ConferenceRoomSizeHelper(const QSize& screenSize, QObject* parent);

    // The pixel value of a name; 0 for a name without value.
    Q_INVOKABLE int getSize(Utils::ConferenceRoomSizeHelper::SizeName name) const;

    bool is4K() const { return m_Is4K; }

private:
    struct Fraction
    {
        double value = 0.0;
        bool ofWidth = false;
    };
    void computeSizes();
    QHash<int, Fraction> fractions() const;

    QSize m_ScreenSize;
    bool m_Is4K = false;
    QHash<int, int> m_Sizes;
};

} // namespace Utils
