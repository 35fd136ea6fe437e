#include <numeric>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/models/soul/Soul.h"
#include "player/ports/DungeonScreens.h"
#include "player/ports/ResultScreens.h"
#include "player/ports/StageFlow.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/mail/MailRules.h"
#include "session/QXVantelManager.h"
#include "session/soul/SoulCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"

// The soul tower's part of the soul model: its record and the settlement of its floors.

namespace ember::Player {
namespace {

constexpr TextId RESULT_TITLE_TEXT{12722};
constexpr TextId RESULT_DESC_TEXT{12723};
constexpr TextId SOUL_TOWER_TEXT{12715};
constexpr TextId FLOOR_TEXT{12721};
constexpr float RESULT_DELAY_SECONDS = 0.1f;
/// The place of the paid entries in a play-count list.
constexpr size_t PAID_PLAYS = 2;

SoulCalls& Calls() {
    return QXVantelManager::Instance().Of<SoulCalls>();
}

/// One play is posted by how it is paid, several by their counts: each has its own server action.
Task<vantel::ResponseSoulDungeonClear> PostClear(const std::vector<int>& playCount, bool single) {
    if (single) {
        return Calls().AsyncSoulDungeonClear(static_cast<int>(*Soul::DungeonPlayType),
                                             *Soul::CurentDungeonId);
    }
    return Calls().AsyncSoulDungeonClear(playCount, *Soul::CurentDungeonId);
}

}  // namespace

void Soul::UpdateDungeon(const std::optional<vantel::SoulDungeonDto>& status) {
    if (!status) {
        return;
    }
    const vantel::SoulConstData& limits = *SharedData().soulConstData;
    *soulDungeonCache = SoulDungeonCache(*status, limits.freeTryCount, limits.adTryCount);
}

Task<vantel::ResponseSoulDungeonClear> Soul::AsyncDungeonClear(std::function<void()> callback) {
    std::vector<int> playCount(PAID_PLAYS + 1, 0);
    playCount[static_cast<size_t>(*DungeonPlayType)] = 1;
    return ClearDungeon(std::move(playCount), true, std::move(callback));
}

Task<vantel::ResponseSoulDungeonClear> Soul::AsyncDungeonClear(std::vector<int> playCount,
                                                               std::function<void()> callback) {
    return ClearDungeon(std::move(playCount), false, std::move(callback));
}

// The new players' guide counts every floor cleared; the beast demon event counts a bulk clear once.
void Soul::CountClears(const std::vector<int>& playCount, bool single) {
    constexpr auto CLEAR = vantel::MissionPassMissionType::ClearSoulDungeon;
    if (!single) {
        Task<> report = BeastDemonEvent::AsyncQuestClear(CLEAR, 1);
    }
    CountNewUserQuest(CLEAR, std::accumulate(playCount.begin(), playCount.end(), int64_t{0}));
}

Task<vantel::ResponseSoulDungeonClear> Soul::ClearDungeon(std::vector<int> playCount, bool single,
                                                          std::function<void()> callback) {
    const InputLock lock(true);
    vantel::ResponseSoulDungeonClear res = co_await PostClear(playCount, single);
    if (res.IsSuccess()) {
        CountClears(playCount, single);
        const int paid = playCount.size() > PAID_PLAYS ? playCount[PAID_PLAYS] : 0;
        SettleDungeon(res, paid, single, std::move(callback));
    }
    co_return res;
}

// The server took the entries and counted the rewards it keeps; the game counts the rest, and the result's
// closing carries the run on.
void Soul::SettleDungeon(const vantel::ResponseSoulDungeonClear& res, int paidEntries, bool single,
                         std::function<void()> callback) {
    UserInfoManager& user = UserInfoManager::Instance();
    if (paidEntries > 0) {
        user.Items().UseItem(SharedData().soulConstData->dungeonCostId, paidEntries,
                             LogSourceType::soulTower);
    }
    UpdateDungeon(res.dungeonStatus);
    std::vector<DropItemData> shown;
    for (const vantel::MailBundleDto& bundle : res.receivedBundles) {
        const auto kind = static_cast<MailType>(bundle.mailType);
        if (kind == MailType::Normal) {
            user.Mail().ReceiveMailItem(bundle);
        }
        DropItemData reward = GameExtensions::ToDropItem(bundle);
        reward.ItemBonusCount = Decimal(bundle.addedItemCount);
        shown.push_back(reward);
    }
    const std::string floor =
        Localization::Dev(SOUL_TOWER_TEXT) + " " + Localization::Dev(FLOOR_TEXT, *CurentDungeonId + 1);
    const std::string title = Localization::Dev(RESULT_TITLE_TEXT, floor);
    const std::string desc = Localization::Dev(RESULT_DESC_TEXT, floor);
    auto onClose = [callback = std::move(callback), single] {
        if (callback) {
            callback();
        }
        if (single ? IsEndPanelOn() : !IsAutoStageBossMode()) {
            DungeonScreens::OpenSoulTowerDungeonPanel();
            ClearEndPanelOn();
        }
    };
    // Repeated clears, the automatic run's among them, go on without waiting for the player.
    if (single) {
        ResultScreens::ShowBulkUpgradeResult(shown, title, desc, RESULT_DELAY_SECONDS, std::move(onClose));
    } else {
        ResultScreens::ShowCountdownResult(shown, title, desc, RESULT_DELAY_SECONDS,
                                           SharedData().soulConstData->soulResultTimeLimit,
                                           std::move(onClose));
    }
    OnDungeonChange->Emit();
}

}  // namespace ember::Player
