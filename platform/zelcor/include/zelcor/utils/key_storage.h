#pragma once
// The key storage that protects stored extension data, chat history and options.

#include <QMetaType>

namespace Zelcor {
namespace Utils {

class KeyStorage
{
public:
    enum KeyType { None = 0, ExtensionConfiguration = 1, ChatHistory = 2, Options = 3 };

    // Frees what the key storage holds of the platform; safe to call more than once.
    static void ReleasePlatformResources();
};

} // namespace Utils
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Utils::KeyStorage::KeyType)
