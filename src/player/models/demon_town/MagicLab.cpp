/*
 * Keeps the laboratory golem in step with the server: an answer becomes a new MagicLabGolemCache,
 * and the golem is passed on to the player's stats. Init builds the step rows from the shared
 * table first, because the golem finds its current, next and previous step in those lists.
 * Reading, feeding, upgrading and promoting go through DemonTownCalls and touch the local state
 * only after a good answer. Upgrade and promotion also take their price from the items here, using
 * the golem the caller passed in rather than the one in the answer.
 */
#include "player/models/demon_town/MagicLab.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/rules/demon_town/DemonTownStatRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/demon_town/DemonTownCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"

namespace ember::Player {
namespace {

DemonTownCalls& Calls() {
    return QXVantelManager::Instance().Of<DemonTownCalls>();
}

void UpdateMagicLabData(const vantel::DemonTownMagicLabGolemDto& golem) {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Rule<DemonTownStatRules>().UpdateMagicLabData(golem);
    }
}

void UpdateBattlePower() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

/// A success that no rule of the game refused.
bool IsApplied(const vantel::ResponseBase& res) {
    return res.IsSuccess() && !res.isCustomException;
}

// Pairs keys and amounts by position and stops at the shorter list: three keys with two amounts
// spend two currencies.
void Spend(const MagicLabGolemCache& golem, LogSourceType source) {
    const std::vector<int>& keys = golem.UpgradeCurrencyKeys();
    const std::vector<double>& amounts = golem.UpgradeCurrencyAmounts();
    for (size_t i = 0; i < keys.size() && i < amounts.size(); ++i) {
        UserInfoManager::Instance().Items().UseItem(keys[i], Decimal(amounts[i]), source);
    }
}

void Keep(const vantel::ResponseDemonTownMagicLabGolem& res) {
    *MagicLab::GolemCache = std::make_shared<MagicLabGolemCache>(res.golem);
}

}  // namespace

std::string MagicLabGolemUpgradeCache::Name() const {
    return Localization::Dev(row->nameLmk);
}

const vantel::DemonTownMagicLabGolemDto& MagicLabGolemCache::Read() const {
    // A static record lets the getters return references into it, such as the currency lists,
    // without dangling.
    static const vantel::DemonTownMagicLabGolemDto none;
    return data ? *data : none;
}

// The level is a position in the grade's rows, not a search key: with five rows, level 2 gives
// index 2, level 7 gives 4 and level -1 gives 0. The returned pointer outlives the local list
// because the static lists share ownership, until InitGolemUpgradeList rebuilds them.
const MagicLabGolemUpgradeCache* MagicLabGolemCache::CurMagicLabGolemUpgradeCache() const {
    const MagicLab::StepList steps = MagicLab::GetMagicLabGolemByGrade(Grade());
    if (steps.empty()) {
        return nullptr;
    }
    return steps[std::clamp<size_t>(static_cast<size_t>(std::max(Level(), 0)), 0, steps.size() - 1)].get();
}

const MagicLabGolemUpgradeCache* MagicLabGolemCache::StepAt(int offset) const {
    const MagicLabGolemUpgradeCache* current = CurMagicLabGolemUpgradeCache();
    const MagicLab::StepList& all = *MagicLab::MagicLabGolemUpgradeCaches;
    if (!current || all.empty()) {
        return nullptr;
    }
    // The id serves as an index into the whole table, so a step can cross into another grade. At
    // the ends it stays put: with ten rows, id 9 and +1 give 9 again, and id 0 and -1 give 0.
    const int index = std::clamp(current->Id() + offset, 0, static_cast<int>(all.size()) - 1);
    return all[static_cast<size_t>(index)].get();
}

const MagicLabGolemUpgradeCache* MagicLabGolemCache::NextMagicLabGolemUpgradeCache() const {
    return StepAt(+1);
}

const MagicLabGolemUpgradeCache* MagicLabGolemCache::BeforeMagicLabGolemUpgradeCache() const {
    return StepAt(-1);
}

void MagicLab::Init(const vantel::ResponseDemonTownMagicLabGolem& res) {
    InitGolemUpgradeList();
    Keep(res);
    UpdateMagicLabData(res.golem);
}

void MagicLab::InitGolemUpgradeList() {
    MagicLabGolemUpgradeByGradeMap->Clear();
    MagicLabGolemUpgradeCaches->clear();
    // Bound by reference because the cache stores the row's address; a copied loop variable would
    // leave it dangling. Both containers share one object per row.
    for (const vantel::MagicLabUpgradeData& row : SharedData().magicLabUpgradeData) {
        auto step = std::make_shared<MagicLabGolemUpgradeCache>(row);
        (*MagicLabGolemUpgradeByGradeMap)[row.grade].push_back(step);
        MagicLabGolemUpgradeCaches->push_back(std::move(step));
    }
}

MagicLab::StepList MagicLab::GetMagicLabGolemByGrade(int grade) {
    return MagicLabGolemUpgradeByGradeMap->ValueOr(grade);
}

Task<vantel::ResponseDemonTownMagicLabGolem> MagicLab::AsyncGetDemonTownMagicLabGolem() {
    vantel::ResponseDemonTownMagicLabGolem res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownMagicLabGolem());
    if (res.IsSuccess()) {
        Keep(res);
        UpdateMagicLabData(res.golem);
    }
    co_return res;
}

Task<vantel::ResponseDemonTownMagicLabGolem> MagicLab::AsyncDemonTownMagicLabGolemInput(int inputAmount) {
    vantel::ResponseDemonTownMagicLabGolem res =
        co_await Calls().AsyncDemonTownMagicLabGolemInput(inputAmount);
    if (IsApplied(res)) {
        Keep(res);
        UpdateBattlePower();
    }
    co_return res;
}

// `asked` must not be null. The coroutine holds its own share of it, so the old price is still
// there after the wait, even if GolemCache was replaced meanwhile.
Task<vantel::ResponseDemonTownMagicLabGolem> MagicLab::AsyncDemonTownMagicLabGolemUpgrade(
    std::shared_ptr<const MagicLabGolemCache> asked) {
    vantel::ResponseDemonTownMagicLabGolem res = co_await Calls().AsyncDemonTownMagicLabGolemUpgrade();
    if (IsApplied(res)) {
        Spend(*asked, LogSourceType::demon_town_magiclab_upgrade);
        Keep(res);
        UpdateMagicLabData(res.golem);
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseDemonTownMagicLabGolem> MagicLab::AsyncDemonTownMagicLabGolemPromote(
    std::shared_ptr<const MagicLabGolemCache> asked) {
    vantel::ResponseDemonTownMagicLabGolem res = co_await Calls().AsyncDemonTownMagicLabGolemPromote();
    if (IsApplied(res)) {
        Spend(*asked, LogSourceType::demon_town_magiclab_evolution);
        Keep(res);
        UpdateMagicLabData(res.golem);
    }
    co_return res;
}

}  // namespace ember::Player
