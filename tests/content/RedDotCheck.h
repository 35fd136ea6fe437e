#pragma once

#include "tests/content/Content.h"

namespace ember {

/// Red dots that a template starts switched off and gives a type that the red-dot manager switches: the
/// manager follows only active dots, so such a dot is never seen.
Faults CheckRedDots(const Content& content);

}  // namespace ember
