#pragma once
// One contact. Class-wide: whether names sort by their reading aid (furigana).

#include <QObject>
#include <QVariant>

namespace Zelcor {
namespace Contacts {

class IContact : public QObject
{
    Q_OBJECT
public:
    explicit IContact(QObject* parent = nullptr);

    // Sets the furigana choice from the UI language code (on only for Japanese).
    static void initializeFuriganaSelected(const QVariant& language);
    // Reads the choice again after a language change.
    static void updateFuriganaSelected();
    static bool furiganaSelected();
};

} // namespace Contacts
} // namespace Zelcor
