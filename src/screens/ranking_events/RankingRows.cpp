/*
 * Builds ranking rows, puts them into slots and decides how a refused request is told to the
 * player. A list fills its rows through Row, then draws each slot through ShowRow, which asks a
 * RowAction for the row's click. On the asking side, an Asker is taken when a request is sent and
 * checked again when the refusal arrives, so a late one stays silent. The coroutines here turn an
 * Error into a plain result, so their callers branch on a value instead of catching.
 */
#include "screens/ranking_events/RankingRows.h"

#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/mail/MailbundleManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::RankingRows {
namespace {

constexpr TextId NOT_RANKED_TEXT{12665};
constexpr TextId REFUSED_TEXT{11375};
constexpr bool NOT_A_BOT = false;

}  // namespace

// The score is held as a double, which is exact for whole numbers up to 2^53; the time is the tick
// count of the server's Korean clock.
UserRaidRankingData Row(std::string name, int64_t score, int64_t characterId, int serverId) {
    return {.UserName = std::move(name),
            .Value = static_cast<double>(score),
            .UpdateTime = TimeManager::ServerTimeKstNow().Ticks(),
            .CharacterId = characterId,
            .ServerId = serverId};
}

std::function<void()> OpenSheet(int64_t characterId, int serverId) {
    // Both ids are captured by value, so the action still works after the row it was made from is
    // gone.
    return [characterId, serverId] {
        if (UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
            UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, serverId, NOT_A_BOT);
        }
    };
}

RowAction MembersOrSheet(bool ranksTroops, std::function<void(int shockTroopId)> openMembers) {
    return [ranksTroops,
            openMembers = std::move(openMembers)](const UserRaidRankingData& row) -> std::function<void()> {
        if (!ranksTroops) {
            return OpenSheet(row.CharacterId, row.ServerId);
        }
        // In a troop ranking the row's CharacterId holds the troop's id, narrowed here to int. The
        // callback is copied into each action, so it outlives the row and the RowAction.
        return [openMembers, troopId = static_cast<int>(row.CharacterId)] { openMembers(troopId); };
    };
}

std::string OwnTroopName() {
    const std::optional<vantel::ShockTroopUnitDto>& troop =
        QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopDto();
    return troop ? troop->name : std::string();
}

std::string OwnName(bool ranksTroops) {
    return ranksTroops ? OwnTroopName() : UserInfoManager::Instance().Account().GetUserName();
}

void ShowRow(UIRankingEventRankingSlot& slot, int index, const std::vector<UserRaidRankingData>& rows,
             const RowAction& actionOf) {
    // With 10 rows, index 9 is the last one drawn and index 10 hides its slot.
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        slot.GetNode().SetActive(false);
        return;
    }
    const UserRaidRankingData& row = rows[static_cast<size_t>(index)];
    slot.SetUI(index + 1, row);
    slot.OnClickDetail(actionOf(row));
    // An earlier call may have hidden this same slot, so it is switched on again.
    slot.GetNode().SetActive(true);
}

void ShowOwnRow(UIRankingEventRankingSlot& slot, int rank, const UserRaidRankingData& row) {
    // Clears what an earlier draw left on the slot; a caller that wants an action must set it
    // after this call.
    slot.OnClickDetail(nullptr);
    slot.SetUI(rank + 1, row);
}

void ShowNotRanked(UIRankingEventRankingSlot& slot) {
    slot.SetEmpty(NOT_RANKED_TEXT);
    slot.OnClickDetail(nullptr);
}

std::optional<vantel::MailBundleDto> FirstRewardOf(const std::vector<int>& mailBundleIds) {
    if (mailBundleIds.empty()) {
        return std::nullopt;
    }
    const std::vector<vantel::MailBundleDto>& bundle =
        MailbundleManager::GetMailBundle(mailBundleIds.front());
    // Only a negative id counts as naming no item; 0 passes.
    if (bundle.empty() || bundle.front().itemId < 0) {
        return std::nullopt;
    }
    return bundle.front();
}

Asker::Asker(const Component* screen) : screen(screen) {
    // A screen that is not a panel has no opening to track, so for it IsThere rests on visibility
    // alone.
    if (const auto* panel = dynamic_cast<const UIManagedPanel*>(screen)) {
        opening = PanelOpening(*panel);
    }
}

bool Asker::IsThere() const {
    return screen && screen->ActiveInHierarchy() && (!opening || opening->Holds());
}

void SayRefused(const Asker& asker) {
    if (asker.IsThere()) {
        SayRefused();
    }
}

void SayRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
}

Task<bool> IsHeard(Asker asker, Task<> read) {
    try {
        // Only Error becomes false; an exception of another type passes on to the awaiting caller.
        co_await std::move(read);
        co_return true;
    } catch (const Error&) {
        SayRefused(asker);
        co_return false;
    }
}

Task<int> PlaceHeard(Asker asker, Task<int> read) {
    // Heard has already shown the refusal, so what is left is to turn the missing answer into 0.
    const std::optional<int> place = co_await Heard(std::move(asker), std::move(read));
    co_return place.value_or(0);
}

Task<std::optional<int>> BoardAndPlaceHeard(Asker asker, Task<> board, std::function<Task<int>()> place) {
    // The asker is copied here because the place request needs it too. `place` is a function, not
    // a task, so its request is not even created until the board has succeeded. An empty result
    // means the board was refused; 0 means it loaded but there is no place to show.
    if (!co_await IsHeard(asker, std::move(board))) {
        co_return std::nullopt;
    }
    co_return co_await PlaceHeard(std::move(asker), place());
}

}  // namespace ember::RankingRows
