/*
 * Edits the caller's string in place, so the spaces are gone from the input itself, not just from
 * the check.
 */
#include "libqml/items/space_remover_reg_exp_validator.h"

SpaceRemoverRegExpValidator::SpaceRemoverRegExpValidator(QObject* parent)
    : QRegExpValidator(parent)
{ }

QValidator::State SpaceRemoverRegExpValidator::validate(QString& input, int& pos) const
{
    input.remove(QLatin1Char(' '));
    return QRegExpValidator::validate(input, pos);
}
