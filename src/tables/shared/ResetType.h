#pragma once

#include "engine/base/Enum.h"

namespace ember::vantel {

/// How often a purchase or production limit starts afresh.
NAMED_ENUM(ResetType,
    Undefined = -1,
    None = 0,
    Daily = 1,
    Weekly = 2,
    Montly = 3,
    Account = 4,
    Server = 5,
);

/// Whether a purchase limit of this reset counts the units sold. Only `None` sells without limit; `Undefined`
/// counts like the others and never starts afresh. Shops' servers and screens read it alike.
constexpr bool IsCountedLimit(ResetType reset) {
    return reset != ResetType::None;
}

}  // namespace ember::vantel
