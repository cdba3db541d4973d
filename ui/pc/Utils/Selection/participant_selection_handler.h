#pragma once
// Selection of a session's participant list: rows of kind 3 hold a participant.

#include "Utils/Selection/selection_handler_base.h"

namespace Utils {

class ParticipantSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    static constexpr int ParticipantRole = 326;

    ParticipantSelectionHandler(
        QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent = nullptr);

    Q_INVOKABLE QList<QObject*> selectionAsParticipantsList() const { return selection(); }

public slots:
    // Participants are not dragged.
    QString selectionAsString() override { return QString(); }
    int objectRole() const override { return ParticipantRole; }
    bool isSelectable(const QModelIndex& index) const override;
};

} // namespace Utils
