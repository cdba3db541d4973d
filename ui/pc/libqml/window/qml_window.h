#pragma once
// Base of every QML window: one document on the shared engine, with the window itself as the
// document's context object ("rootWindow").

#include <QQuickView>
#include <QUrl>

namespace QML {

class Window : public QQuickView
{
    Q_OBJECT
    // Always the empty string; notified on every language change so translated bindings re-run.
    Q_PROPERTY(QString languageChangeProperty READ languageChangeProperty NOTIFY languageChanged)
public:
    explicit Window(bool alwaysOnTop = false, bool registerShortcuts = true, QWindow* parent = nullptr);
    ~Window() override;

    // Loads the document; false (with each error logged) when it cannot be loaded.
    bool loadQML(const QUrl& url, bool resizeToRoot);

    QString languageChangeProperty() const { return QString(); }
    bool isAlwaysOnTop() const { return m_AlwaysOnTop; }
    void setAlwaysOnTop(bool alwaysOnTop);

public slots:
    void showAndActivate();
    void doShowAndActivate(bool force);

signals:
    void languageChanged();

protected:
    bool event(QEvent* event) override;
    // Whether the user may close the window now; a window that refuses stays open.
    virtual bool canClose() { return true; }

private:
    bool m_AlwaysOnTop;
    bool m_RegisterShortcuts;
};

} // namespace QML
