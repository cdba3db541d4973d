#pragma once
// The QML item "ToolTip": an invisible item whose showToolTip and hideToolTip show a text in the
// one shared tooltip window near the mouse cursor, after a delay and for a time that grows with
// the length of the text. The user setting "tooltips on" switches them off.

#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QSize>

class QTimer;

namespace Zelcor {
namespace Utils {
class SettingsValueBool;
}
} // namespace Zelcor

namespace QML {

class ToolTipView;

class QmlToolTip : public QQuickItem
{
    Q_OBJECT
public:
    explicit QmlToolTip(QQuickItem* parent = nullptr);
    ~QmlToolTip() override;

    // Where a view of that size goes for the cursor on a screen with that available area: right
    // of and below the cursor, or left of and above it where it would not fit.
    static QPoint toolTipPosition(const QPoint& cursor, const QRect& availableArea, const QSize& viewSize);
    // How long a text stays: the given display time when above 0, otherwise 10 seconds for up to
    // 100 characters and 40 ms more for each further character.
    static int displayTime(const QString& text, int msecDisplayTime);

public slots:
    void showTimerTimeout();
    void hideTimerTimeout();

public:
    Q_INVOKABLE void showToolTip(const QString& text, int showAfterMsec, int msecDisplayTime);
    Q_INVOKABLE void showToolTip(const QString& text, int showAfterMsec);
    Q_INVOKABLE void showToolTip(const QString& text);
    Q_INVOKABLE void hideToolTip();

private:
    QPointer<ToolTipView> m_View;
    int m_MsecDisplayTime = 0;
    QTimer* m_ShowTimer = nullptr;
    QTimer* m_HideTimer = nullptr;
    Zelcor::Utils::SettingsValueBool* m_TooltipsEnabled = nullptr;
};

} // namespace QML
