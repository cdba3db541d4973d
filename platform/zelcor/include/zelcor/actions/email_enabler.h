#pragma once
// E-mail actions need a mail program registered with the desktop; the program tells whether
// one is (until then, one is assumed).

#include "zelcor/actions/enabler.h"

namespace Zelcor {
namespace Actions {

class EmailEnabler : public Enabler
{
    Q_OBJECT
public:
    explicit EmailEnabler(QObject* parent = nullptr);

    bool isEnabled(int id) const override;
    bool hasDefaultMailApp() const { return m_DefaultMailApp; }
    bool isDefaultMailAppSet() const { return m_DefaultMailApp; }

public slots:
    void setDefaultMailApp(bool registered);

private:
    bool m_DefaultMailApp = true;
};

} // namespace Actions
} // namespace Zelcor
