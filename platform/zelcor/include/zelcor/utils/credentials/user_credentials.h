#pragma once
// The credentials of the signed-in user, one set per credential type. A value: copies are
// independent.

#include "zelcor/utils/credentials/credentials_data.h"

#include <QMap>

namespace Zelcor {
namespace Utils {
namespace Credentials {

class UserCredentials
{
public:
    // An empty set when the type was never given.
    CredentialsData getCredentials(int type) const { return m_Data.value(type); }
    void setCredentials(int type, const CredentialsData& data) { m_Data.insert(type, data); }
    bool hasCredentials(int type) const { return m_Data.contains(type); }
    QList<int> types() const { return m_Data.keys(); }
    void clear() { m_Data.clear(); }

private:
    QMap<int, CredentialsData> m_Data;
};

} // namespace Credentials
} // namespace Utils
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Utils::Credentials::UserCredentials)
