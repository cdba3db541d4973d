/*
 * Row insertions, removals and resets of the model all end in onModelChanged, which looks only at
 * the current row count, so it does not matter which signal came or how many rows it covered. The
 * constructor runs the same check once after loading the document, for rows that were there before
 * the signals were connected.
 */
#include "libqml/components/connector_notification.h"

#include "Utils/app_logging.h"
#include "Utils/function_trace.h"

namespace QML {
namespace {

const char* const documentUrl = "qrc:/windows/ConnectorNotification/ConnectorList.qml";
constexpr int fixedWidth = 640;

} // namespace

ConnectorNotification::ConnectorNotification(QAbstractItemModel* model, QWindow* parent)
    : Window(true, true, parent)
    , m_Model(model)
{
    if (model) {
        CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &ConnectorNotification::onRowsInserted);
        CHECKED_CONNECT(model, &QAbstractItemModel::rowsRemoved, this, &ConnectorNotification::onModelChanged);
        // A reset model may have gained or lost every row at once.
        CHECKED_CONNECT(model, &QAbstractItemModel::modelReset, this, &ConnectorNotification::onModelChanged);
    }
    setFlags(flags() & ~Qt::WindowMinimizeButtonHint);
    setWindowTitle(tr("New Add-ins"));
    ASSERT_RETURN_LOGGING(loadQML(QString::fromLatin1(documentUrl), true),
        "loadQML(\"" << documentUrl << "\")"
                     << " "
                     << "failed. Returning from failed assertion");
    onModelChanged();
}

void ConnectorNotification::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    // roleNames() maps numbers to names, so the role is found by reverse lookup, with -1 for a
    // model that lacks it.
    const int nameRole = m_Model->roleNames().key(QByteArrayLiteral("modelData"), -1);
    // The last row is included: first 2 and last 4 check rows 2, 3 and 4.
    for (int row = first; row <= last; ++row) {
        const QObject* connector = m_Model->index(row, 0, parent).data(nameRole).value<QObject*>();
        if (!connector || connector->property("name").toString().isEmpty())
            LOG_WARNING << "Add-in connector without a name in row " << row;
    }
    onModelChanged();
}

void ConnectorNotification::onModelChanged()
{
    FUNCTION_TRACE();
    // The guarded pointer turns null when the model is destroyed, which counts as empty.
    const bool visible = m_Model && m_Model->rowCount() > 0;
    setVisible(visible);
    if (visible)
        showAndActivate();
}

QSize ConnectorNotification::minimumWindowSize()
{
    return QSize(fixedWidth, 160);
}

QSize ConnectorNotification::maximumWindowSize()
{
    return QSize(fixedWidth, 1024);
}

} // namespace QML
