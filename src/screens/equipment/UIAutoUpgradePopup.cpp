/*
 * Upgrades all fitting pieces of equipment to a chosen target level in one go and shows what came
 * of it. Choosing a tab sets the target, and UpgradeUI then counts the candidates and adds up the
 * gold and stones they need. AutoUpgradeRun checks those stored sums, so UpgradeUI must have run
 * for the current target before it. After a run the outcome appears as a text summary, a notice
 * and, if there are results, a grid, and the costs are worked out again for the pieces that
 * remain.
 */
#include "screens/equipment/UIAutoUpgradePopup.h"

#include <string>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/GameVariables.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UITabButton.h"
#include "ui/events/EventData.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId PIECE_COUNT_TEXT{22364};
constexpr TextId NOT_ENOUGH_TEXT{22362};
constexpr TextId RAN_OUT_TEXT{22296};
constexpr TextId DONE_TEXT{22302};
constexpr TextId NO_CANDIDATE_TEXT{10325};
constexpr TextId RESULT_TITLE_TEXT{22300};
constexpr TextId RESULT_DESC_TEXT{22301};
constexpr TextId PASSED_LEVEL_TEXT{9628};
constexpr TextId TARGET_TEXT{10331};
// Also the index of its tab, since the tabs are indexed by target level.
constexpr int TOP_TARGET = 11;
constexpr int FIRST_TARGET = 1;
constexpr float RESULT_DELAY_SECONDS = 0.1f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIAutoUpgradePopup);

void UIAutoUpgradePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SelectUpgradeTab", SelectUpgradeTab);
    b("AutoUpgradingText", AutoUpgradingText);
    b("UpgradeItemCnt", UpgradeItemCnt);
    b("TargetText", TargetText);
    b("CostGoldImg", CostGoldImg);
    b("CostGoldText", CostGoldText);
    b("CostUpgradeStoneImg", CostUpgradeStoneImg);
    b("CostUpgradeStoneText", CostUpgradeStoneText);
    b.Handler("OnSelectViewBtnClick", &UIAutoUpgradePopup::OnSelectViewBtnClick);
    b.Handler("AutoUpgradeRun", &UIAutoUpgradePopup::AutoUpgradeRun);
}

void UIAutoUpgradePopup::OnOpen() {
    // Selecting a target also fills the costs and the count, so the popup opens with figures that
    // AutoUpgradeRun can rely on.
    OnSelectViewBtnClick(FIRST_TARGET);
    ShowTopTab();
    AutoUpgradingText->SetText("");
}

void UIAutoUpgradePopup::Redraw() {
    // A level won in the fight behind opens the top target at once.
    ShowTopTab();
    UpgradeUI(targetUpgradeValue);
}

void UIAutoUpgradePopup::ShowTopTab() {
    // With fewer than twelve tabs bound there is no index 11, and the check keeps the access
    // within the list.
    if (TOP_TARGET < static_cast<int>(SelectUpgradeTab.size())) {
        SelectUpgradeTab[TOP_TARGET]->GetNode().SetActive(User().Character().GetUserLevel() >=
                                                          TOP_TARGET_OPEN_LEVEL);
    }
}

void UIAutoUpgradePopup::OnSelectViewBtnClick(int upgrade) {
    targetUpgradeValue = upgrade;
    for (size_t i = 0; i < SelectUpgradeTab.size(); ++i) {
        // The tab's index is compared with the target level itself, so the tab at index 1 stands
        // for level 1 and index 0 must keep its place in the list.
        SelectUpgradeTab[i]->DoClick(static_cast<int>(i) == targetUpgradeValue);
    }
    UpgradeUI(targetUpgradeValue);
}

void UIAutoUpgradePopup::UpgradeUI(int targetUpgrade) {
    // Groups of one item at one level, as the rule takes them.
    OrderedMap<std::pair<int64_t, int>, int64_t> groups;
    for (const auto& [dbKey, piece] : User().Equipment().GetUserEquipmentMap()) {
        if (User().Manufacture().IsAutoUpgradeCandidate(*piece, targetUpgrade)) {
            ++groups[{piece->ItemId, piece->Upgrade}];
        }
    }
    // The sums are members that outlive this call, so they start from zero each time. Otherwise
    // every redraw would add to the previous cost.
    costGold = Decimal();
    costUpgradeStone = Decimal();
    int64_t count = 0;
    for (const auto& [group, pieces] : groups) {
        // The cost per step depends on the item and not on its level, so it is simply multiplied
        // by the steps. Three pieces at level 2 with target 5 need 3 steps each: 9 stones, and at
        // 100 gold a step 3 * 300 = 900 gold. The candidate rule has to let through only pieces
        // below the target, or the steps would not be positive.
        const int steps = targetUpgrade - group.second;
        count += pieces;
        costUpgradeStone += Decimal(pieces * steps);
        // Widened to 64 bits before the multiplication, so that a high cost times the steps does
        // not overflow an int.
        costGold += Decimal(pieces) *
                    Decimal(int64_t{EquipmentUpgradeRules::GetEquipmentUpgradeCost(group.first)} * steps);
    }
    CommonUI::SetCostImage(CostGoldImg, GameVariables::GoldItemId);
    CommonUI::SetCostImage(CostUpgradeStoneImg, GameVariables::UpgradeStoneItemId);
    CommonUI::SetCostText(CostGoldText, costGold);
    CommonUI::SetCostText(CostUpgradeStoneText, costUpgradeStone);
    UpgradeItemCnt->SetText(Localization::Dev(PIECE_COUNT_TEXT, count));
    TargetText->SetText(Localization::Dev(TARGET_TEXT, targetUpgrade));
}

void UIAutoUpgradePopup::AutoUpgradeRun() {
    ItemRules& items = User().Items();
    // The whole sum must be at hand for both items before anything starts, so a run is refused
    // here even if a part of the pieces could be paid for.
    if (!items.CheckItemEnough(GameVariables::GoldItemId, costGold) ||
        !items.CheckItemEnough(GameVariables::UpgradeStoneItemId, costUpgradeStone)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_TEXT);
        return;
    }
    const ManufactureRules::BulkResult result = User().Manufacture().AutoUpgradeAll(targetUpgradeValue);
    // One entry for each level from 0 to the target, so the level is the index; target 3 gives
    // four entries. Levels that the result does not list stay at zero, and any it lists beyond the
    // target are left out.
    std::vector<int> passed(static_cast<size_t>(targetUpgradeValue) + 1, 0);
    for (size_t i = 0; i < passed.size() && i < result.upgrades.size(); ++i) {
        passed[i] += result.upgrades[i];
    }
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::ITEM});
    ShowSummary(passed);
    ShowResults(result.summons, result.isNotEnoughCost, result.processedCount);
    // Comes last because the run has changed the levels and the stock, so the old count and costs
    // no longer hold.
    UpgradeUI(targetUpgradeValue);
}

void UIAutoUpgradePopup::ShowSummary(const std::vector<int>& passed) {
    std::string summary;
    // Goes from the highest level down and leaves out index 0, as no upgrade leads to it. The
    // index is unsigned, so the loop has to stop at 1, and the list must not be empty. Counts of
    // 0, 4, 0, 2 give a line for level 3 with 2 and then one for level 1 with 4.
    for (size_t level = passed.size() - 1; level >= 1; --level) {
        if (passed[level] == 0) {
            continue;
        }
        if (!summary.empty()) {
            summary += "\n";
        }
        summary += Localization::Dev(PASSED_LEVEL_TEXT, static_cast<int>(level), passed[level]);
    }
    AutoUpgradingText->SetText(summary);
}

void UIAutoUpgradePopup::ShowResults(const std::vector<SummonData>& results, bool ranOut,
                                     int64_t candidates) {
    // With no results only a notice appears and no grid is opened. Running out of cost is named
    // first; otherwise a candidate count of zero tells "nothing to upgrade" from "done".
    if (results.empty()) {
        if (ranOut) {
            UINoticeManager::ShowDefaultNotice(RAN_OUT_TEXT);
        } else {
            UINoticeManager::ShowDefaultNotice(candidates == 0 ? NO_CANDIDATE_TEXT : DONE_TEXT);
        }
        return;
    }
    UINoticeManager::ShowDefaultNotice(ranOut ? RAN_OUT_TEXT : DONE_TEXT);
    RewardScreens::ResultGrid grid{.title = Localization::Dev(RESULT_TITLE_TEXT),
                                   .desc = Localization::Dev(RESULT_DESC_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS};
    // The results are merged first, so the grid gets one entry for each pair of item and level
    // instead of one for each single result.
    for (const auto& [itemId, levels] : CreateManufactureCountMap(results)) {
        for (const auto& [level, count] : levels) {
            grid.rewards.emplace_back(itemId, level, Decimal(count), MailType::Normal);
        }
    }
    RewardScreens::ShowItemResults(grid);
}

OrderedMap<int64_t, OrderedMap<int, int64_t>> UIAutoUpgradePopup::CreateManufactureCountMap(
    const std::vector<SummonData>& resultList) {
    OrderedMap<int64_t, OrderedMap<int, int64_t>> counts;
    for (const SummonData& result : resultList) {
        // A pair seen for the first time starts at zero and later ones add to it. Results for item
        // 7 at level 3 with counts 2 and 1 end as one entry of 3, while item 7 at level 4 keeps
        // its own.
        counts[result.Id][result.Upgrade] += result.Count.ToInt64();
    }
    return counts;
}

}  // namespace ember
