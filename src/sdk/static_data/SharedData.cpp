/*
 * Forwards to the one VantelStaticData, so it throws while that holds no tables.
 */
#include "tables/ports/SharedData.h"

#include "sdk/static_data/VantelStaticData.h"

namespace ember {

const vantel::SharedStaticDataWrapper& SharedData() {
    return vantel::VantelStaticData::Get().Shared();
}

}  // namespace ember
