/*
 * Makes the id and flushes it to the preferences while the key is absent; afterwards the stored
 * value wins, whatever prefix is passed.
 */
#include "services/log/InstallationId.h"

#include "engine/platform/Encoding.h"
#include "engine/platform/Preferences.h"

namespace ember {

std::string KeptInstallationId(std::string_view key, std::string_view prefix) {
    if (!Preferences::HasKey(key)) {
        Preferences::SetString(key, std::string(prefix) + Encoding::NewUuid());
        Preferences::Flush();
    }
    return Preferences::GetString(key);
}

}  // namespace ember
