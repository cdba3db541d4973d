/*
 * Declares the state that one mouse press shares with the next drag. The payload, its type and the
 * contacts for the picture are set beforehand and read when the drag starts, while the press
 * position and the dragging flag are renewed by each press. The enabled switch gates the drag
 * alone; presses, clicks and hover are reported regardless of it.
 */
#pragma once
// The QML item "DragArea": the mouse area of the contact, active-communication and busy-lamp
// rows. It reports presses, clicks and double-clicks with modifiers and position, tracks hover,
// and past the start distance asks the application to drag its data with a picture of the
// dragged contacts.

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QQmlListProperty>
#include <QQuickItem>

class DeclarativeDragArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> contacts READ contacts WRITE setContacts NOTIFY contactsChanged)
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource RESET resetSource NOTIFY sourceChanged)
    Q_PROPERTY(QByteArray data READ data WRITE setData)
    Q_PROPERTY(QString mimeType READ mimeType WRITE setMimeType)
    Q_PROPERTY(QQuickItem* target READ target NOTIFY targetChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(
        Qt::DropActions supportedActions READ supportedActions WRITE setSupportedActions NOTIFY supportedActionsChanged)
    Q_PROPERTY(Qt::DropAction defaultAction READ defaultAction WRITE setDefaultAction NOTIFY defaultActionChanged)
    Q_PROPERTY(Qt::MouseButtons acceptedMouseButtons READ acceptedMouseButtons WRITE setAcceptedMouseButtons)
    Q_PROPERTY(bool containsMouse READ containsMouse NOTIFY containsMouseChanged)
    Q_PROPERTY(bool hoverEnabled READ acceptHoverEvents WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
    // "data" above is the drag payload; the item's own children go here.
    Q_PROPERTY(QQmlListProperty<QObject> itemData READ itemData DESIGNABLE false)
    Q_CLASSINFO("DefaultProperty", "itemData")
public:
    explicit DeclarativeDragArea(QQuickItem* parent = nullptr);

    QList<QObject*> contacts() const { return m_Contacts; }
    void setContacts(const QList<QObject*>& contacts);
    QQuickItem* source() const { return m_Source; }
    void setSource(QQuickItem* source);
    void resetSource() { setSource(nullptr); }
    QByteArray data() const { return m_Data; }
    void setData(const QByteArray& data) { m_Data = data; }
    QString mimeType() const { return m_MimeType; }
    void setMimeType(const QString& mimeType) { m_MimeType = mimeType; }
    QQuickItem* target() const { return nullptr; }
    // Hides QQuickItem::isEnabled, which is not virtual, as setEnabled hides its counterpart: a
    // call through a QQuickItem pointer reaches the base's switch for the item's input instead of
    // this one.
    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    Qt::DropActions supportedActions() const { return m_SupportedActions; }
    void setSupportedActions(Qt::DropActions actions);
    Qt::DropAction defaultAction() const { return m_DefaultAction; }
    void setDefaultAction(Qt::DropAction action);
    bool containsMouse() const { return m_ContainsMouse; }
    // QQuickItem keeps the value as acceptHoverEvents, so there is no field for it here.
    void setHoverEnabled(bool enabled);
    QQmlListProperty<QObject> itemData();

    // The picture of a drag of these contacts at that screen scale; null for no contacts.
    static QPixmap dragPicture(const QList<QObject*>& contacts, double scale);

signals:
    // Emitted at most once per press; the pixmap is null when there are no contacts.
    void startDrag(const QString& mimeType, const QByteArray& d, const QPixmap& pixmap);
    void contactsChanged();
    void delegateChanged();
    void sourceChanged();
    void targetChanged();
    void dataChanged();
    void enabledChanged();
    void drop(int action);
    void supportedActionsChanged();
    void defaultActionChanged();
    // Button and modifiers are the numeric values of Qt's enums, which QML can test against its Qt
    // constants; the position is in the item's coordinates.
    void pressed(int button, int modifiers, QPoint position);
    void clicked(int button, int modifiers, QPoint position);
    void doubleClicked(int button, int modifiers, QPoint position);
    void containsMouseChanged();
    void hoverEnabledChanged(bool enabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    // Ordered by sort text, so the order may differ from that of the list given to setContacts.
    // The objects are not owned.
    QList<QObject*> m_Contacts;
    QQuickItem* m_Source = nullptr;
    QByteArray m_Data;
    QString m_MimeType;
    bool m_Enabled = true;
    Qt::DropActions m_SupportedActions = Qt::MoveAction;
    Qt::DropAction m_DefaultAction = Qt::MoveAction;
    bool m_ContainsMouse = false;
    // Set by the move that starts a drag and cleared by the next press, not by the release, which
    // still has to read it.
    bool m_Dragging = false;
    // In screen coordinates, so that an item scrolled under a resting pointer does not count as
    // mouse movement.
    QPointF m_PressScreenPosition;
};
