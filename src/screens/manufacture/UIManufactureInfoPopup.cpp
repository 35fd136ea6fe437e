/*
 * Shows one recipe, lets the player choose how many to make, and carries a finished make through
 * to the results screen. The button set owns the count and the call that makes the items; the
 * popup gives it two callbacks, one to redraw the material rows when the count changes and one to
 * receive the results. Those results feed a routine that may upgrade new equipment, saves, waits
 * with input locked, closes the popup and then opens the results. Material rows multiply by the
 * button set's count, so the set has to be updated before the rows are refreshed.
 */
#include "screens/manufacture/UIManufactureInfoPopup.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/manufacture/ManufactureRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DescriptionTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

// The key holds no item id, so one choice serves every recipe. Changing the string would turn the
// option off for players who had it on, because a missing key reads as off.
constexpr const char* Saved_Key_Auto_Enchant_Equipment = "manufacture_panel_auto_enchant_equipment_key";
constexpr TextId INVENTORY_FULL_TEXT{10248};
constexpr TextId NOTHING_CAN_BE_MADE_TEXT{10276};
constexpr TextId NONE_CHOSEN_TEXT{10126};
constexpr TextId GRADE_TOO_HIGH_TEXT{10664};
constexpr TextId NOT_EQUIPMENT_TEXT{10836};
constexpr TextId NEARLY_FULL_TEXT{9751};
constexpr TextId MAKE_ROOM_TEXT{9890};
constexpr TextId RESULTS_TITLE_TEXT{9998};
constexpr TextId RESULTS_TEXT{10229};
constexpr TextId NO_RESULTS_TEXT{9465};
constexpr const char* MATERIAL_FORMAT = "{0} / {1}";
constexpr int HIGHEST_AUTO_ENCHANT_GRADE = 5;
constexpr int AUTO_ENCHANT_STEPS = 4;
constexpr int ROOM_WARNING_MARGIN = 300;
constexpr int SERVER_SAVE_CHANCE = 100;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr float INVALID_ALPHA = 0.5f;
// Arguments of `OnCountBtnClick`. `ADD_ONE` and `ADD_TEN` are also the amount added, while the
// other two are only signals and never used as a quantity.
constexpr int CLEAR_COUNT = 0;
constexpr int ADD_ONE = 1;
constexpr int ADD_TEN = 10;
constexpr int TAKE_MOST = 999;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIManufactureInfoPopupMaterialSlot);
REGISTER_COMPONENT(UIManufactureBtnSet);
REGISTER_COMPONENT(UIManufactureInfoPopup);

void UIManufactureInfoPopupMaterialSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("NameText", NameText);
    b("CountText", CountText);
}

// An id without an item row leaves the row's texts as they were. `neededCount` arrives already
// multiplied by the chosen count.
void UIManufactureInfoPopupMaterialSlot::SetUI(int64_t itemId, int64_t neededCount, int upgrade) {
    if (!TableManager::ItemInfoTable().TryGetValue(itemId)) {
        return;
    }
    CommonUI::SetItemName(NameText, itemId, upgrade);
    // Equipment is counted as unlocked pieces at exactly this upgrade, so a locked piece or one at
    // another upgrade does not appear as held. Other items use their plain count.
    const Decimal held = User().Equipment().IsEquipmentItemType(itemId)
                             ? Decimal(User().Manufacture().GetUnlockedEquipmentCountById(itemId, upgrade))
                             : User().Items().GetItemCount(itemId);
    CountText->SetText(
        Format(MATERIAL_FORMAT, CommonUI::GetCostText(held), CommonUI::GetCostText(Decimal(neededCount))));
    // Being short is not enough to turn the row red: 3 held against 10 needed stays white, 0
    // against 10 is red.
    const CustomColorType color = held == 0 ? CustomColorType::RED : CustomColorType::WHITE;
    CommonUI::SetCustomColor(NameText, color);
    CommonUI::SetCustomColor(CountText, color);
}

void UIManufactureBtnSet::Bind(Bindings& b) {
    Component::Bind(b);
    b("GaugeText", GaugeText);
    b("GaugeImage", GaugeImage);
    b("ManufactureBtn", ManufactureBtn);
    b.Handler("OnCountBtnClick", &UIManufactureBtnSet::OnCountBtnClick);
    b.Handler("OnManufactureBtnClick", &UIManufactureBtnSet::OnManufactureBtnClick);
}

// Starts a recipe at its maximum and forgets any earlier choice, so that `Recount` lets the count
// follow the maximum until a count button is pressed. The callbacks are stored before `Refresh`,
// but drawing does not call them.
void UIManufactureBtnSet::SetUI(int64_t id, int64_t /*initCount*/, OnManufacture onMake,
                                std::function<void()> onUpdate) {
    itemId = id;
    onManufacture = std::move(onMake);
    onUpdateItemCount = std::move(onUpdate);
    countChosen = false;
    maxManufactureCount = MostThatCanBeMade();
    curItemCount = maxManufactureCount;
    Refresh();
}

// Reads the maximum again but does not cut the count to it; callers that change the count clamp
// first. A count of 3 with a maximum of 12 fills the gauge to 0.25, and a maximum of 0 skips the
// division and leaves the gauge empty.
void UIManufactureBtnSet::Refresh() {
    maxManufactureCount = MostThatCanBeMade();
    GaugeText->SetText(CountGauge::Pair(curItemCount.ToInt64(), maxManufactureCount.ToInt64()));
    GaugeImage->SetFillAmount(maxManufactureCount > 0 ? (curItemCount / maxManufactureCount).ToFloat() : 0);
    ManufactureBtn->DoClick(maxManufactureCount > 0 && curItemCount > 0);
}

Decimal UIManufactureBtnSet::MostThatCanBeMade() const {
    return Decimal(User().Manufacture().GetMaxManufactureCount(itemId, true));
}

// `std::clamp` needs its lower bound to be no higher than its upper one, so the maximum must not
// be negative.
void UIManufactureBtnSet::ClampCount() {
    curItemCount = std::clamp(curItemCount, Decimal(0), maxManufactureCount);
}

// Because the count starts at the maximum, adding has no visible effect until it is cleared: with
// a maximum of 8, 8 + 1 is cut back to 8, while clear and then 10 gives 10, cut to 8. Any press,
// even with a value not listed here, marks the count as chosen.
void UIManufactureBtnSet::OnCountBtnClick(int count) {
    countChosen = true;
    switch (count) {
        case CLEAR_COUNT:
            curItemCount = 0;
            break;
        case ADD_ONE:
        case ADD_TEN:
            curItemCount += count;
            break;
        case TAKE_MOST:
            // A value above any reachable maximum, which `ClampCount` below brings down to the
            // real one.
            curItemCount = Decimal(std::numeric_limits<int64_t>::max());
            break;
        default:
            break;
    }
    ClampCount();
    Refresh();
    // Calling a local copy keeps the function alive even if the call ends up replacing the member
    // through `SetUI`.
    if (const std::function<void()> callback = onUpdateItemCount) {
        callback();
    }
}

// If the maximum falls from 8 to 5, an untouched 8 becomes 5 and a chosen 3 stays 3. If it then
// rises to 10, the untouched count goes to 10 and the chosen 3 still stays.
void UIManufactureBtnSet::Recount() {
    ClampToMost();
    if (!countChosen) {
        curItemCount = maxManufactureCount;
    }
    Refresh();
}

void UIManufactureBtnSet::ClampToMost() {
    maxManufactureCount = MostThatCanBeMade();
    ClampCount();
}

// The checks run from the general to the particular: locked content, full inventory, nothing
// makeable, nothing chosen. Each stops the press before any material is spent.
void UIManufactureBtnSet::OnManufactureBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::ITEM_VIEW, /*showNotice=*/true)) {
        return;
    }
    if (User().StageRewards().IsInventoryFull(Localization::Dev(INVENTORY_FULL_TEXT))) {
        return;
    }
    // Materials may have been spent since the count was drawn, so the maximum is read again before
    // the count is used. A drawn 8 with materials left for 5 makes 5.
    ClampToMost();
    if (maxManufactureCount == 0) {
        UINoticeManager::ShowDefaultNotice(NOTHING_CAN_BE_MADE_TEXT);
        return;
    }
    if (curItemCount == 0) {
        UINoticeManager::ShowDefaultNotice(NONE_CHOSEN_TEXT);
        return;
    }
    std::vector<SummonData> results;
    // A refusal ends the press here, with no callback and no save.
    if (!User().Manufacture().ManufactureItem(itemId, curItemCount, results)) {
        return;
    }
    if (const OnManufacture callback = onManufacture) {
        callback(maxManufactureCount, curItemCount, std::move(results));
    }
    // This save does not rely on the popup's routine, which returns before its own save when the
    // results are empty.
    SaveLoadManager::SaveChangedDataToServer(SERVER_SAVE_CHANCE, {LocalSaveDataType::ITEM});
}

void UIManufactureInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ItemSlot", ItemSlot);
    b("NameText", NameText);
    b("StatListView", StatListView);
    b("DescObj", DescObj);
    b("DescText", DescText);
    b("AutoEnchantEquipmentCheckImage", AutoEnchantEquipmentCheckImage);
    b("AutoEnchantEquipmentText", AutoEnchantEquipmentText);
    b("MaterialListView", MaterialListView);
    b("ManufactureBtnSet", ManufactureBtnSet);
    b.Handler("OnAutoEnchantEquipmentToggleBtnClick",
              &UIManufactureInfoPopup::OnAutoEnchantEquipmentToggleBtnClick);
}

// Each list is tied once to a member vector and a fill method. Later code changes the vector and
// calls `Refresh`, without binding again.
void UIManufactureInfoPopup::OnCreate() {
    StatListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIManufactureInfoPopup::OnUpdateStatSlot,
                                                     &UIManufactureInfoPopup::sortedStatList);
    MaterialListView->Init<UIManufactureInfoPopupMaterialSlot>(
        this, &UIManufactureInfoPopup::OnUpdateMaterialSlot, &UIManufactureInfoPopup::sortedMaterialList);
}

// Needs both an item row and a recipe row for the id; otherwise it returns before drawing
// anything.
void UIManufactureInfoPopup::SetUI(int64_t id) {
    itemId = id;
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(id);
    if (!row || !TableManager::ManufactureInfoTable().TryGetValue(id)) {
        return;
    }
    User().Manufacture().MakeUpgradeMap();
    ItemSlot->SetUI(id, 0, {});
    CommonUI::SetItemName(NameText, id, 0);

    const bool isEquipment = User().Equipment().IsEquipmentItemType(id);
    DescObj->SetActive(!isEquipment);
    StatListView->GetNode().SetActive(isEquipment);
    if (isEquipment) {
        sortedStatList.clear();
        for (const auto& [type, value] : User().Equipment().GetEquipmentStatValueById(id, 0)) {
            // Stats without a value get no row.
            if (value != 0) {
                sortedStatList.push_back({.Type = type, .Value = value});
            }
        }
        if (row->SkillId > 0 && User().Skills().HasSkill(row->SkillId)) {
            // `NOT_USED` marks the row that holds the skill's description instead of a stat. It
            // goes in front, and `OnUpdateStatSlot` recognises it by that type, so no real stat
            // may use it.
            sortedStatList.insert(sortedStatList.begin(), {.Type = StatType::NOT_USED, .Value = 0});
        }
        StatListView->Refresh(true);
    } else {
        DescText->SetText(CommonUI::GetItemDesc(id));
    }

    sortedMaterialList.clear();
    for (const ManufactureRules::Material& material : ManufactureRules::GetManufactureMaterials(id)) {
        // An id of 0 means no material, so it gets no row.
        if (material.itemId != 0) {
            sortedMaterialList.push_back({material.itemId, material.count, material.upgrade});
        }
    }
    UpdateAutoEnchantEquipmentUI();
    // Has to come before the material list is refreshed: the rows multiply by the set's count,
    // which until this call still belongs to the recipe shown before.
    ManufactureBtnSet->SetUI(id, ManufactureBtnSet->CurItemCount().ToInt64(),
                             Callback(this, &UIManufactureInfoPopup::ManufactureItems),
                             Callback(this, &UIManufactureInfoPopup::OnUpdateManufactureCount));
    MaterialListView->Refresh(true);
}

// Recounts first, so that the material rows are drawn with the corrected count.
void UIManufactureInfoPopup::Redraw() {
    ManufactureBtnSet->Recount();
    MaterialListView->Refresh(false);
}

void UIManufactureInfoPopup::OnUpdateStatSlot(int index, UIEquipmentInfoPopupStatSlot& slot) {
    const EquipmentStat& stat = sortedStatList[index];
    if (stat.Type == StatType::NOT_USED) {
        slot.SetCenterTitleText(CommonUI::GetEquipmentSkillStatDesc(itemId), Color::White());
    } else {
        slot.SetUI(stat.Type, stat.Value);
    }
}

void UIManufactureInfoPopup::OnUpdateMaterialSlot(int index, UIManufactureInfoPopupMaterialSlot& slot) {
    const MaterialData& material = sortedMaterialList[index];
    // With nothing chosen the rows show the needs of a single item. A material needed 5 times
    // reads 15 for a count of 3, and 5 for a count of 1 or 0.
    const int64_t chosen = std::max<int64_t>(ManufactureBtnSet->CurItemCount().ToInt64(), 1);
    slot.SetUI(material.ItemId, material.ItemCount * chosen, material.ItemUpgrade);
}

void UIManufactureInfoPopup::OnUpdateManufactureCount() {
    MaterialListView->Refresh(false);
}

// Grade is tested first, so an item of grade 6 that is not equipment gets the grade notice; grade
// 5 still passes that test. Without an item row the answer is false, which is why the toggle and
// its drawing look the row up themselves.
bool UIManufactureInfoPopup::IsAutoEnchantInvalid(bool showNotice) const {
    const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!row) {
        return false;
    }
    std::optional<TextId> reason;
    if (row->Grade > HIGHEST_AUTO_ENCHANT_GRADE) {
        reason = GRADE_TOO_HIGH_TEXT;
    } else if (!User().Equipment().IsEquipmentItemType(itemId)) {
        reason = NOT_EQUIPMENT_TEXT;
    }
    if (reason && showNotice) {
        UINoticeManager::ShowDefaultNotice(*reason);
    }
    return reason.has_value();
}

// A stored 1 does not count for an item that cannot use the option, so the check image stays
// hidden there although the setting is kept for other recipes.
bool UIManufactureInfoPopup::IsAutoEnchantEquipment() const {
    return !IsAutoEnchantInvalid(false) && Preferences::HasKey(Saved_Key_Auto_Enchant_Equipment) &&
           Preferences::GetInt(Saved_Key_Auto_Enchant_Equipment) == 1;
}

void UIManufactureInfoPopup::UpdateAutoEnchantEquipmentUI() {
    if (itemId == 0 || !TableManager::ItemInfoTable().TryGetValue(itemId)) {
        return;
    }
    AutoEnchantEquipmentCheckImage->GetNode().SetActive(IsAutoEnchantEquipment());
    const float alpha = IsAutoEnchantInvalid(false) ? INVALID_ALPHA : 1;
    AutoEnchantEquipmentCheckImage->SetAlpha(alpha);
    AutoEnchantEquipmentText->SetAlpha(alpha);
}

void UIManufactureInfoPopup::OnAutoEnchantEquipmentToggleBtnClick() {
    if (!TableManager::ItemInfoTable().TryGetValue(itemId) || IsAutoEnchantInvalid(true)) {
        return;
    }
    // The item is known to be valid here, so the call reads just the stored value: 1 becomes 0,
    // and 0 or a missing key becomes 1.
    Preferences::SetInt(Saved_Key_Auto_Enchant_Equipment, IsAutoEnchantEquipment() ? 0 : 1);
    UpdateAutoEnchantEquipmentUI();
}

// The results are moved into the routine's own parameter, so they outlive this call while the
// routine waits.
void UIManufactureInfoPopup::ManufactureItems(Decimal /*maximum*/, Decimal /*count*/,
                                              std::vector<SummonData> results) {
    RestartRoutine(manufactureRoutine, ManufactureRoutine(std::move(results)));
}

// Works with keys and looks each piece up again after its upgrades, because a piece may no longer
// exist by then. With new pieces A, B, C and stones for six steps, C takes four, B takes two and
// then runs out, and A is left as made; they are returned as C, B, A. `error` is set only when
// gold or stones ran out.
std::vector<SummonData> UIManufactureInfoPopup::AutoEnchant(const std::vector<SummonData>& results,
                                                            UpgradeEquipmentErrorType& error) {
    std::vector<int64_t> pieces;
    for (const SummonData& result : results) {
        if (result.DBKey != 0 && User().Equipment().GetEquipment(result.DBKey)) {
            pieces.push_back(result.DBKey);
        }
    }
    bool isOutOfMeans = false;
    std::vector<int64_t> enchanted;
    for (auto key = pieces.rbegin(); key != pieces.rend() && !isOutOfMeans; ++key) {
        const UserEquipmentInfo* piece = User().Equipment().GetEquipment(*key);
        // A piece that came out already upgraded is skipped, but it stays in `pieces` and is added
        // to the result further down.
        if (!piece || piece->ItemId == 0 || piece->Upgrade >= 1) {
            continue;
        }
        // Copied because `piece` may not be valid after an upgrade, while the cost of the next
        // step still needs the item id.
        const int64_t pieceItemId = piece->ItemId;
        for (int step = 0; step < AUTO_ENCHANT_STEPS; ++step) {
            const int cost = EquipmentUpgradeRules::GetEquipmentUpgradeCost(pieceItemId);
            UpgradeEquipmentErrorType stepError = UpgradeEquipmentErrorType::NONE;
            User().EquipmentUpgrades().UpgradeEquipment(*key, /*updateStatValue=*/false, stepError);
            if (stepError == UpgradeEquipmentErrorType::NONE) {
                // Payment is made here, and only for a step that reported no error.
                User().Items().UseItem(GameVariables::UpgradeStoneItemId, 1, LogSourceType::manufacture);
                User().Items().UseItem(GameVariables::GoldItemId, cost, LogSourceType::manufacture);
                continue;
            }
            // Running out of gold or stones ends the work on every piece, since the caller shows
            // one notice for it. Another error ends only this piece, and the next one is still
            // tried.
            if (stepError == UpgradeEquipmentErrorType::NOT_ENOUGH_COST ||
                stepError == UpgradeEquipmentErrorType::NOT_ENOUGH_ENCHANT_STONE) {
                error = stepError;
                isOutOfMeans = true;
            }
            break;
        }
        if (User().Equipment().GetEquipment(*key)) {
            enchanted.push_back(*key);
        }
        std::erase(pieces, *key);
    }
    // Pieces that were skipped or never reached follow the ones worked on, so they still appear in
    // the results.
    enchanted.insert(enchanted.end(), pieces.begin(), pieces.end());

    std::vector<SummonData> remaining;
    for (const int64_t key : enchanted) {
        if (const UserEquipmentInfo* piece = User().Equipment().GetEquipment(key)) {
            SummonData data;
            data.Id = piece->ItemId;
            data.Count = 1;
            data.Upgrade = piece->Upgrade;
            remaining.push_back(data);
        }
    }
    return remaining;
}

// Upgrades come first, so that the save and the results both reflect them.
Routine UIManufactureInfoPopup::ManufactureRoutine(std::vector<SummonData> results) {
    if (results.empty()) {
        co_return;
    }
    UpgradeEquipmentErrorType error = UpgradeEquipmentErrorType::NONE;
    const bool autoEnchant = User().Equipment().IsEquipmentItemType(itemId) && IsAutoEnchantEquipment();
    // Read from the original results, since the list after upgrading can be empty. It serves as
    // the item id of every reward below.
    const int64_t resultId = results.front().Id;
    const std::vector<SummonData> shown = autoEnchant ? AutoEnchant(results, error) : results;
    // Groups by upgrade in ascending order: pieces at 4, 4, 2 and 0 give one at 0, one at 2 and
    // two at 4.
    std::map<int, Decimal> countsByUpgrade;
    for (const SummonData& result : shown) {
        countsByUpgrade[result.Upgrade] += result.Count;
    }

    SaveLoadManager::SaveChangedDataToServer(SERVER_SAVE_CHANCE, {LocalSaveDataType::ITEM});
    {
        // The block ends the lock together with the wait, before the results open and need input.
        const InputLock lock;
        co_await WaitSecondsRealtime(GameVariables::SaveDataToServerDelay);
    }

    RewardScreens::ResultGrid grid{.title = Localization::Dev(RESULTS_TITLE_TEXT),
                                   .desc = Localization::Dev(RESULTS_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS};
    for (const auto& [upgrade, count] : countsByUpgrade) {
        grid.rewards.emplace_back(resultId, upgrade, count, MailType::Normal);
    }
    // Only itself: the announcement of a piece of the top grade made has opened above it.
    UIPanelStackManager::Instance().ClosePanel(*this);
    if (error == UpgradeEquipmentErrorType::NOT_ENOUGH_COST) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId, false);
    } else if (error == UpgradeEquipmentErrorType::NOT_ENOUGH_ENCHANT_STONE) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::UpgradeStoneItemId, false);
    }
    EquipmentRules& equipment = User().Equipment();
    // With room for 1000 pieces, the notices start at 700 held.
    if (autoEnchant &&
        equipment.GetTotalEquipmentCount() >= equipment.GetMaxEquipmentCount() - ROOM_WARNING_MARGIN) {
        UINoticeManager::ShowDefaultNotice(NEARLY_FULL_TEXT);
        UINoticeManager::ShowDefaultNotice(MAKE_ROOM_TEXT);
    }
    // Upgrading can leave no piece at all, in which case a notice replaces the results grid.
    if (grid.rewards.empty()) {
        UINoticeManager::ShowDefaultNotice(NO_RESULTS_TEXT);
    } else {
        RewardScreens::ShowItemResults(grid);
    }
}

}  // namespace ember
