#pragma once
// The selection of one QML list, kept in native code: couples a list model with its selection
// model and offers the click, Shift-click, Ctrl-click and keyboard operations of the delegates.
// Subclasses say which rows the keyboard may select, which role holds a row's object and how the
// selection is written as a drag payload.

#include <QList>
#include <QModelIndex>
#include <QObject>

class QAbstractItemModel;
class QItemSelectionModel;

namespace Utils {

class SelectionHandlerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> selection READ selection)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    // Row kind of the core library's models: 0 for rows without a selectable object.
    static constexpr int RowKindRole = 316;

    SelectionHandlerBase(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent = nullptr);

    Q_INVOKABLE void select(int index, int modifiers);
    Q_INVOKABLE void clearSelection();

    QList<QObject*> selection() const;
    int currentIndex() const;
    void setCurrentIndex(int row);

    // Modifiers of the last select call: tells a Ctrl-click from a plain click.
    unsigned int lastModifiers() const { return m_LastModifiers; }
    // Selects the next row up or down that passes the row test; no wrap-around.
    void moveCurrentIndex(bool up);
    // Selects the first row that passes the row test.
    void selectFirst();
    // With nothing selected and exactly one object in the rows that pass the row test, selects
    // its first row; true when the list then has a selection.
    bool selectSoleRow();

    QAbstractItemModel* model() const { return m_Model; }
    QItemSelectionModel* selectionModel() const { return m_SelectionModel; }

signals:
    void currentIndexChanged();

public slots:
    virtual QString selectionAsString() = 0;
    virtual int objectRole() const = 0;
    virtual bool isSelectable(const QModelIndex& index) const = 0;

private:
    QAbstractItemModel* m_Model;
    QItemSelectionModel* m_SelectionModel;
    unsigned int m_LastModifiers = 0;
};

} // namespace Utils
