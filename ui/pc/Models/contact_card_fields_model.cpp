/*
 * Builds its rows once, in the constructor, from a visibility and an editability flag per field
 * type. The configuration is not kept, so later changes to it do not alter the rows. Afterwards
 * only the labels change, when the language does.
 */
#include "Models/contact_card_fields_model.h"

#include "zelcor/configuration/config.h"

#include <QEvent>

namespace Models {

ContactCardFieldsModel::ContactCardFieldsModel(const Zelcor::Configuration::Config* config, QObject* parent)
    : QAbstractListModel(parent)
{
    // Without a configuration the model stays empty.
    if (!config)
        return;
    auto flag = [config](int id) { return config->value(id).toBool(); };
    for (int value = 0; value < FieldData::FieldTypeCount; ++value) {
        const auto type = static_cast<FieldData::FieldType>(value);
        // The special field is skipped even when visible, since it is added after the loop;
        // otherwise it would appear twice.
        if (type == FieldData::HalvaneUserIdField || !flag(FieldData::visibleConfigId(type)))
            continue;
        m_Fields.append(FieldData(type, flag(FieldData::editableConfigId(type))));
    }
    // This field comes last whatever the order, and the user never edits it.
    if (flag(FieldData::visibleConfigId(FieldData::HalvaneUserIdField)))
        m_Fields.append(FieldData(FieldData::HalvaneUserIdField, false));
}

int ContactCardFieldsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Fields.size();
}

QVariant ContactCardFieldsModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_Fields.size())
        return QVariant();
    const FieldData& field = m_Fields.at(index.row());
    switch (role) {
    case FieldEditableRole:
        return field.editable;
    case FieldGroupRole:
        return int(field.group);
    case ContactPropertyRole:
        return FieldData::contactPropertyOf(field.type);
    case FieldTypeRole:
        return int(field.type);
    case FieldNameRole:
        return field.name;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ContactCardFieldsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // This role has the same number as Qt::EditRole, so the insertion replaces the base class's
    // name for it.
    names.insert(FieldEditableRole, "fieldEditable");
    names.insert(FieldGroupRole, "fieldGroup");
    names.insert(ContactPropertyRole, "contactProperty");
    names.insert(FieldTypeRole, "fieldType");
    names.insert(FieldNameRole, "fieldName");
    return names;
}

bool ContactCardFieldsModel::event(QEvent* event)
{
    // Labels are stored as translated text, so they have to be fetched again. The test for rows
    // avoids announcing a range that ends at row -1.
    if (event->type() == QEvent::LanguageChange && !m_Fields.isEmpty()) {
        for (FieldData& field : m_Fields)
            field.name = FieldData::label(field.type);
        emit dataChanged(index(0), index(m_Fields.size() - 1), { FieldNameRole });
    }
    // The base class gets the event in every case, as it handles the other kinds.
    return QAbstractListModel::event(event);
}

} // namespace Models
