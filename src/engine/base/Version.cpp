/*
 * Puts the version constant behind a function, so callers need not name it.
 */
#include "engine/base/Version.h"

namespace ember {

std::string_view AppVersion() {
    return EMBERHORN_VERSION;
}

}  // namespace ember
