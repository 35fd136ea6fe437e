#include "screens/soul_tower/SoulTowerSweeps.h"

#include "battle/GameManager.h"
#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"

namespace ember {

SoulTowerTries SoulTowerSweeps::TriesLeft() {
    const std::optional<Player::SoulDungeonCache>& dungeon = *Player::Soul::soulDungeonCache;
    if (!dungeon) {
        return {};
    }
    return {.free = dungeon->DailyFreePlayCount(),
            .maxFree = dungeon->MaxFreeTryCount(),
            .ad = dungeon->DailyAdPlayCount(),
            .maxAd = dungeon->MaxAdTryCount(),
            .maxClear = dungeon->maxClearDungeonId()};
}

SweepChoice SoulTowerSweeps::ChooseSweep(const SoulTowerTries& tries, bool freeBatch, bool adBatch) {
    using enum SweepChoice::Kind;
    if (freeBatch || adBatch) {
        const int freeCount = freeBatch ? tries.free : 0;
        const int adCount = adBatch ? tries.ad : 0;
        if (freeCount != 0 || adCount != 0) {
            return {.kind = BATCH, .counts = {freeCount, adCount, 0}};
        }
        if (tries.ad > 0) {
            return {.kind = ONE_AD};
        }
        return {.kind = tries.free > 0 ? ONE_FREE : NONE};
    }
    if (tries.free > 0) {
        return {.kind = ONE_FREE};
    }
    return {.kind = tries.ad > 0 ? ONE_AD : NONE};
}

void SoulTowerSweeps::Send(std::vector<int> counts, std::function<void()> onDone) {
    if (GameManager* game = GameManager::Find()) {
        game->EndPanelOn = false;
    }
    (void)Player::Soul::AsyncDungeonClear(std::move(counts), std::move(onDone));
}

}  // namespace ember
