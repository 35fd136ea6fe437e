/*
 * Builds shared tables from the shipped files and a test's overrides, and can publish them where
 * the game's code reads them.
 */
#include "tests/support/SharedTables.h"

#include "player/PlayerState.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/Tables.h"

namespace ember {

using vantel::ShippedSharedTables::JsonByKey;

JsonByKey SharedTableFiles(JsonByKey overrides) {
    // `merge` brings in only the keys that `overrides` lacks, so a test's file wins over the
    // shipped one of that name.
    overrides.merge(vantel::ShippedSharedTables::ReadFiles());
    return overrides;
}

std::shared_ptr<vantel::SharedStaticDataWrapper> SharedTables(JsonByKey overrides) {
    return vantel::ShippedSharedTables::Load(SharedTableFiles(std::move(overrides)));
}

std::shared_ptr<vantel::SharedStaticDataWrapper> UseShippedTables(ShippedTablesSetup setup) {
    // Only this member is moved from; `clientTables` is still read below.
    auto shared = SharedTables(std::move(setup.shared));
    vantel::VantelStaticData::Get().SetShared(shared);
    if (setup.clientTables) {
        LoadShippedTables();
    }
    return shared;
}

std::shared_ptr<vantel::SharedStaticDataWrapper> UseShippedTables(PlayerState& player,
                                                                  ShippedTablesSetup setup) {
    const int level = setup.level;
    auto shared = UseShippedTables(std::move(setup));
    player.Contents().SetContentsLockData(*shared->contentsLock);
    // A level of 0 or less leaves the player's own.
    if (level > 0) {
        player.Character().SetUserLevel(level);
    }
    return shared;
}

}  // namespace ember
