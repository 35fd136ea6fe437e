/*
 * Decides how an entry or a sweep of the soul tower is paid, shows that price and sends the sweep.
 * The tries are read from the soul model into a plain struct, and both the choice and the markers
 * work from that struct alone. Sending first turns off the end panel flag, then starts the request
 * and reports a refusal by a notice.
 */
#include "screens/soul_tower/SoulTowerSweeps.h"

#include "battle/GameManager.h"
#include "engine/base/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/soul/Soul.h"
#include "tables/wording/Icons.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr const char* COUNT_FORMAT = "{0}/{1}";
constexpr TextId SWEEP_REFUSED_TEXT{11375};

/// A refused sweep spends and settles nothing, so no result follows: the notice is all the player hears, and
/// the popup that sent it stays as it was.
Task<> SayIfRefused(Task<vantel::ResponseSoulDungeonClear> sweep) {
    // The task is a by-value parameter, so it lives in this coroutine's own frame while it is
    // awaited; the senders keep nothing of it.
    const vantel::ResponseSoulDungeonClear res = co_await std::move(sweep);
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(SWEEP_REFUSED_TEXT);
    }
}

}  // namespace

SoulTowerTries SoulTowerSweeps::TriesLeft() {
    const std::optional<Player::SoulDungeonCache>& dungeon = *Player::Soul::soulDungeonCache;
    // Without dungeon data the defaults stand: no tries, and -1 as the highest floor cleared.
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
        // With 2 free and 3 ad tries, both boxes give the counts 2, 3, 0. The last count, the
        // keys, stays 0 in every batch.
        if (freeCount != 0 || adCount != 0) {
            return {.kind = BATCH, .counts = {freeCount, adCount, 0}};
        }
        // Reached when the ticked boxes have no try left: the free box alone with 0 free and 3 ad
        // tries gives one ad sweep.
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

SoulEntryPay SoulTowerSweeps::ShowEntryCost(const SoulTowerTries& tries, const SoulEntryMarkers& markers) {
    // At most one of the two is true, and neither means a key, so exactly one marker is lit below.
    // No free try and 2 of 3 ad tries show the ad marker and "2/3".
    const SoulEntryPay pay{.isFree = tries.free > 0, .isAd = tries.free <= 0 && tries.ad > 0};
    markers.freeText.SetActive(pay.isFree);
    markers.adImage.SetActive(pay.isAd);
    markers.costImage.SetActive(!pay.isFree && !pay.isAd);
    if (pay.isFree) {
        markers.cost.SetText(Format(COUNT_FORMAT, tries.free, tries.maxFree));
    } else if (pay.isAd) {
        markers.cost.SetText(Format(COUNT_FORMAT, tries.ad, tries.maxAd));
    } else {
        CommonUI::SetCostImage(&markers.costIcon, KEY_ITEM_ID);
        markers.cost.SetText("1");
    }
    return pay;
}

void SoulTowerSweeps::SetEndPanelOn(bool isOn) {
    // Without a game manager there is no flag to set.
    if (GameManager* game = GameManager::Find()) {
        game->EndPanelOn = isOn;
    }
}

void SoulTowerSweeps::Send(std::vector<int> counts, std::function<void()> onDone) {
    SetEndPanelOn(false);
    (void)SayIfRefused(Player::Soul::AsyncDungeonClear(std::move(counts), std::move(onDone)));
}

void SoulTowerSweeps::SendOne(std::function<void()> onDone) {
    SetEndPanelOn(false);
    (void)SayIfRefused(Player::Soul::AsyncDungeonClear(std::move(onDone)));
}

}  // namespace ember
