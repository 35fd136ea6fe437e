/*
 * Treats every appearance id as unknown, with no table or range consulted.
 */
#include "core/ports/Player.h"

namespace ember {

bool IsKnownAppearance(int) {
    return false;
}

}  // namespace ember
