#include "tests/support/SharedTables.h"

namespace ember {

using vantel::ShippedSharedTables::JsonByKey;

JsonByKey SharedTableFiles(JsonByKey overrides) {
    overrides.merge(vantel::ShippedSharedTables::ReadFiles());
    return overrides;
}

std::shared_ptr<vantel::SharedStaticDataWrapper> SharedTables(JsonByKey overrides) {
    return vantel::ShippedSharedTables::Load(SharedTableFiles(std::move(overrides)));
}

}  // namespace ember
