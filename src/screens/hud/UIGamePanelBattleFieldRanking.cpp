#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/account/AccountRules.h"
#include "screens/battle_field/UIRankingBattleFieldRankingSlot.h"
#include "screens/battle_field/ViewBattleFieldBattleRankingList.h"
#include "screens/hud/UIGamePanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/types/ThemeContentsType.h"
#include "ui/tweens/TweenBase.h"

// The battle field's score block and the live ranking beside the fight: the player's score (or the troop's,
// against a boss) merged into the monster's ranking as the server last sent it.

namespace ember {
namespace {

/// The fights whose live ranking comes in once the boss has landed.
bool BringsRankingWithItsBoss(ThemeContentsType type) {
    return type == ThemeContentsType::BattleField;
}

constexpr TextId SCORE_TITLE_TEXT{997005};
constexpr double REVEAL_STEP_SECONDS = 0.05;
/// Entries shown above the player's own.
constexpr int ENTRIES_ABOVE_OWN = 2;
constexpr int NO_POSITION = -1;

/// A score that is not a number counts nothing, and one beyond the range of a ranking's score stops at its
/// end, where the plain conversion would be undefined.
int TruncatedScore(double score) {
    if (std::isnan(score)) {
        return 0;
    }
    constexpr double LOWEST = std::numeric_limits<int>::min();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(score), LOWEST, HIGHEST));
}

int SumOfScores(int earlier, int fight) {
    constexpr int64_t LOWEST = std::numeric_limits<int>::min();
    constexpr int64_t HIGHEST = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(int64_t{earlier} + fight, LOWEST, HIGHEST));
}

std::string TroopName() {
    const std::optional<vantel::ShockTroopUnitDto>& troop =
        QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopDto();
    return troop ? troop->name : std::string();
}

template <class Entry>
struct RankingWindow {
    std::vector<Entry> entries;
    /// The player's place in the whole sorted ranking, from 0.
    int ownPosition = NO_POSITION;
};

/// The running fight's entry in place of the one that the board already holds: the troop's takes the fight's
/// score on top of what it had, and the player's keeps the better of the two, as the server keeps the best.
template <class Entry>
void AddOwnEntry(std::vector<Entry>& rankings, bool troopMode, int ownId, int fightScore) {
    const auto earlier =
        std::find_if(rankings.begin(), rankings.end(), [troopMode, ownId](const Entry& entry) {
            return troopMode ? entry.shockTroopId >= 0 && entry.shockTroopId == ownId
                             : entry.characterId == ownId;
        });
    const bool found = earlier != rankings.end();
    const int earlierScore = found ? earlier->score : 0;
    Entry own = troopMode ? Entry(SumOfScores(earlierScore, fightScore), found ? earlier->rank : 0, ownId,
                                  TroopName())
                          : Entry(found ? std::max(earlierScore, fightScore) : fightScore, 0, ownId,
                                  UserInfoManager::Instance().Account().GetUserName());
    if (found) {
        rankings.erase(earlier);
    }
    rankings.push_back(std::move(own));
}

/// Sorted and numbered; the player's entry with up to two above it and all below.
template <class Entry>
RankingWindow<Entry> WindowAroundOwn(std::vector<Entry> rankings, int ownId) {
    std::stable_sort(rankings.begin(), rankings.end(),
                     [](const Entry& left, const Entry& right) { return left.score > right.score; });
    for (size_t i = 0; i < rankings.size(); ++i) {
        rankings[i].rank = static_cast<int>(i) + 1;
    }
    RankingWindow<Entry> window;
    bool ownMet = false;
    for (size_t i = 0; i < rankings.size(); ++i) {
        if (rankings[i].characterId != ownId) {
            if (ownMet) {
                window.entries.push_back(rankings[i]);
            }
            continue;
        }
        const size_t firstAbove = i >= ENTRIES_ABOVE_OWN ? i - ENTRIES_ABOVE_OWN : 0;
        window.entries.insert(window.entries.end(),
                              rankings.begin() + static_cast<std::ptrdiff_t>(firstAbove),
                              rankings.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        ownMet = true;
        window.ownPosition = static_cast<int>(i);
    }
    return window;
}

/// The rows filled from the monster's ranking, in order, with the player's place among all entries.
template <class MonsterCache>
std::pair<std::vector<Ref<UIRankingBattleFieldRankingSlot>>, int> FillRows(
    const MonsterCache* monster, double score,
    const std::vector<Ref<UIRankingBattleFieldRankingSlot>>& slots) {
    const bool troopMode = monster && monster->IsBoss();
    const QXVantelManager& session = QXVantelManager::Instance();
    const int ownId = troopMode ? session.ShockTroopId() : session.CharacterId();
    using Entry = typename decltype(monster->rankingData->rankings)::value_type;
    std::vector<Entry> rankings;
    if (monster && monster->rankingData) {
        rankings = monster->rankingData->rankings;
    }
    AddOwnEntry(rankings, troopMode, ownId, TruncatedScore(score));
    const RankingWindow<Entry> window = WindowAroundOwn(std::move(rankings), ownId);
    std::vector<Ref<UIRankingBattleFieldRankingSlot>> filled;
    for (size_t i = 0; i < window.entries.size() && i < slots.size(); ++i) {
        slots[i]->SetUI(window.entries[i].rank, window.entries[i], troopMode);
        filled.push_back(slots[i]);
    }
    // A row below a shorter window would still show an entry of the fight or the place before.
    for (size_t i = filled.size(); i < slots.size(); ++i) {
        slots[i]->GetNode().SetActive(false);
    }
    return {std::move(filled), window.ownPosition};
}

}  // namespace

void UIGamePanel::SetScoreTextValue(double score) {
    RaidDamageTweener->StartTween();
    RaidDamageTitleText->SetText(Localization::Dev(SCORE_TITLE_TEXT));
    RaidDamageText->SetText(ToString(score));
    if (*Player::WorldBattleField::IsWorldBattleField) {
        SetWorldBattleFieldRanking(score);
    } else {
        SetBattleFieldRanking(score);
    }
}

void UIGamePanel::SetActiveBattleFieldRanking(bool active) {
    const std::optional<ThemeContentsType> type = CurContentsType();
    viewBattleFieldRanking->SetActive(active);
    ShowHoldingRoom(*rankingRoom, active, type && BringsRankingWithItsBoss(*type));
}

void UIGamePanel::SetBattleFieldRanking(double score) {
    const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> monster =
        *Player::BattleField::CurrentMonsterCache;
    const auto [rows, ownPosition] =
        FillRows(monster.get(), score, viewBattleFieldRanking->UIRankingBattleFieldRankingSlots());
    ShowBattleFieldRankingRows(ownPosition, rows);
}

void UIGamePanel::SetWorldBattleFieldRanking(double score) {
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache> monster =
        *Player::WorldBattleField::CurrentMonsterCache;
    const auto [rows, ownPosition] =
        FillRows(monster.get(), score, viewBattleFieldRanking->UIRankingBattleFieldRankingSlots());
    ShowBattleFieldRankingRows(ownPosition, rows);
}

void UIGamePanel::ShowBattleFieldRankingRows(int ownPosition,
                                             const std::vector<Ref<UIRankingBattleFieldRankingSlot>>& rows) {
    // Both battle fields keep the last place in one field, so an unchanged place is only refreshed.
    if (ownPosition == *Player::BattleField::LastRanking) {
        return;
    }
    Player::BattleField::LastRanking = ownPosition;
    RestartRoutine(showRankingRoutine, ShowRoutine(rows));
}

Routine UIGamePanel::ShowRoutine(std::vector<Ref<UIRankingBattleFieldRankingSlot>> rows) {
    for (const Ref<UIRankingBattleFieldRankingSlot>& row : rows) {
        row->GetNode().SetActive(true);
        row->ShowFx();
        // Real time, so that the reveal also plays while the fight is paused.
        co_await DelayRealtime(REVEAL_STEP_SECONDS);
    }
}

}  // namespace ember
