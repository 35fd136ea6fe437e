#pragma once

#include "engine/base/Enum.h"

namespace ember {

/// The languages of the sheet, in the order of its entries.
NAMED_ENUM(LocalizationLanguage,
    None = 0,
    Korean = 1,
    English = 2,
    Japanese = 3,
    Chinese_Traditional = 4,
    Chinese_Simplified = 5);

}  // namespace ember
