#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ServerDataHiddenTempleAltar::Describe(Fields& f) {
    f("altarId", altarId);
    f("altarUpgradeCount", altarUpgradeCount);
}

}  // namespace ember::vantel
