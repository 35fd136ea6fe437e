#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// A language as the backend numbers it. Lists of one text per language are indexed by it.
NAMED_ENUM(QXLocalizationLanguage,
    Undefined = -1,
    None = 0,
    Korean = 1,
    English = 2,
    Japanese = 3,
    Chinese_Traditional = 4,
    Chinese_Simplified = 5,
    Portuguese = 6,
);

}  // namespace ember::vantel
