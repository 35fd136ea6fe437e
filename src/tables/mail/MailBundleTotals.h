#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "tables/mail/MailBundleDto.h"

namespace ember::GameExtensions {

/// The count that the lines ask of each item, in the order of first listing: a bundle may list an item more
/// than once, and a price is then held and paid for all of them.
OrderedMap<int64_t, Decimal> SumCountsByItem(const std::vector<vantel::MailBundleDto>& lines);

}  // namespace ember::GameExtensions
