#pragma once

#include "engine/base/DateTime.h"
#include "tables/shared/ShippedSharedTables.h"

namespace ember::backend::Festivals {

/// The shared tables with the seasonal festival dated by the clock: seasons of four weeks from a Monday, the
/// festival played in the first three and its shop open to the season's end. The shipped row gives every
/// other setting.
vantel::ShippedSharedTables::JsonByKey InSeason(vantel::ShippedSharedTables::JsonByKey tables, DateTime now);

}  // namespace ember::backend::Festivals
