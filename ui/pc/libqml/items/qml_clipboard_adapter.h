#pragma once
// The QML type "QmlClipboardAdapter": the application's clipboard for QML.

#include <QObject>

class QmlClipboardAdapter : public QObject
{
    Q_OBJECT
public:
    explicit QmlClipboardAdapter(QObject* parent = nullptr)
        : QObject(parent)
    { }
};
