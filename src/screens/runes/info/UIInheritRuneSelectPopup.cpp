/*
 * Lists the held runes that may be used up for one target rune and hands the chosen key back to
 * the opener. SetUI stores the target and the callback, then ShowRunes filters the player's runes
 * into sortedDBKeyList and works out one efficiency for the whole list. The scroll view asks for
 * each row by index, and the row shows its rune's own options multiplied by that efficiency. A
 * press travels from the row through its stored handler to the popup, which calls the opener and
 * goes back. Key list and efficiency must be set before the list refreshes, since rows read both.
 */
#include "screens/runes/info/UIInheritRuneSelectPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

constexpr TextId EFFICIENCY_TEXT{32142};
// The places are the rune's name, the colour key of the star and the inheritance level: a rune
// named X with three inheritances reads X, a coloured star, then 3.
constexpr const char* STARRED_NAME = "{0} <color={1}>★</color>{2}";

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIInheritRuneSelectPopupSlot);
REGISTER_COMPONENT(UIInheritRuneSelectPopup);

// One rune

void UIInheritRuneSelectPopupSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("StatListView", StatListView);
    b.Handler("OnSelectBtnClick", &UIInheritRuneSelectPopupSlot::OnSelectBtnClick);
}

void UIInheritRuneSelectPopupSlot::OnCreate() {
    // The list pulls its rows: it asks OnGetStatCount how many there are and calls OnUpdateStat by
    // index, so sortedStatList has to be filled before Refresh.
    StatListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIInheritRuneSelectPopupSlot::OnUpdateStat,
                                                     &UIInheritRuneSelectPopupSlot::OnGetStatCount);
}

// Fills a row from a key and a share. Rows are reused for other runes, so the key and the handler
// are replaced first; a zero key, a rune that is not held or a missing table row then ends the
// method before anything is drawn.
void UIInheritRuneSelectPopupSlot::SetUI(int64_t dbKey, double inheritStatRatio, SlotHandler newOnClick) {
    DBKey = dbKey;
    onClick = std::move(newOnClick);
    const UserRuneInfo* rune = dbKey != 0 ? Player().Runes().GetUserRuneInfo(dbKey) : nullptr;
    const RuneInfoData* row = rune ? TableManager::RuneInfoTable().GetValue(rune->RuneId) : nullptr;
    if (!row) {
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);

    std::string name = CommonUI::GetRuneName(rune->RuneId, rune->Upgrade);
    const int inherited = Player().RuneInheritance().GetInheritLevel(dbKey);
    if (inherited > 0) {
        int colorLevel = 0;
        const auto& bands = SharedData().accessoryInheritUpgradeData;
        if (inherited > GameVariables::MaxRuneInheritLevel && !bands.empty()) {
            colorLevel = bands.Clamped(inherited - GameVariables::MaxRuneInheritLevel).breakLevel;
        }
        name = Format(STARRED_NAME, name, CommonUI::GetRuneStarColorKey(colorLevel), inherited);
    }
    NameText->SetText(name);
    NameText->SetColor(CommonUI::GetGradeColor(row->Grade));

    sortedStatList =
        Player().Runes().GetRuneStatDataList(dbKey, /*includeMainStat=*/false, /*includeInheritStat=*/false);
    // sortedStatList is this row's own copy, so scaling it leaves the rune's record alone. At a
    // share of 0.5, an option of 40 shows as 20.
    for (StatData& stat : sortedStatList) {
        stat.Value *= inheritStatRatio;
    }
    StatListView->Refresh(true);
}

void UIInheritRuneSelectPopupSlot::OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& row) {
    row.SetUI(sortedStatList[index].Type, sortedStatList[index].Value);
}

void UIInheritRuneSelectPopupSlot::OnSelectBtnClick() {
    if (onClick) {
        onClick(*this);
    }
}

// The popup

void UIInheritRuneSelectPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textInheritEfficiency", _textInheritEfficiency);
    b("EmptyTextObj", EmptyTextObj);
    b("SlotListView", SlotListView);
}

void UIInheritRuneSelectPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIInheritRuneSelectPopupSlot>(this, &UIInheritRuneSelectPopup::OnUpdateSlot,
                                                     &UIInheritRuneSelectPopup::OnGetSlotCount);
}

double UIInheritRuneSelectPopup::InheritEfficiency(int inheritLevel) {
    const auto& bands = SharedData().accessoryInheritUpgradeData;
    // Levels below the maximum share one fixed ratio, which is also the fallback for an empty
    // table. From the maximum on, the distance past it picks the band: at the maximum itself that
    // is band 0, two levels later band 2, and Clamped holds larger distances within the table.
    if (inheritLevel < GameVariables::MaxRuneInheritLevel || bands.empty()) {
        return GameVariables::InheritStatRatio;
    }
    return bands.Clamped(inheritLevel - GameVariables::MaxRuneInheritLevel).inheritEfficiency;
}

void UIInheritRuneSelectPopup::SetUI(int64_t inheritedRuneDBKey, std::function<void(int64_t)> newOnSelect) {
    onSelect = std::move(newOnSelect);
    _inheritedRuneDBKey = inheritedRuneDBKey;
    ShowRunes(/*reset=*/true);
}

void UIInheritRuneSelectPopup::ShowRunes(bool reset) {
    const int64_t inheritedRuneDBKey = _inheritedRuneDBKey;
    const RuneInheritanceRules& inheritance = Player().RuneInheritance();
    const int level = inheritance.GetInheritLevel(inheritedRuneDBKey);
    // Past the gold band, only runes that may break their limit serve.
    const bool needsLimitBreakGrade = level >= GameVariables::MaxRuneInheritLevel;

    sortedDBKeyList.clear();
    for (const UserRuneInfo* rune : Player().RuneEquipment().GetUserRuneList(RuneType::NONE)) {
        if (rune->DBKey == inheritedRuneDBKey) {
            continue;
        }
        // The grade test applies to a rune whose table row is found; one without a row is left to
        // CanUseInheritRuneMaterial below.
        const RuneInfoData* row = TableManager::RuneInfoTable().GetValue(rune->RuneId);
        if (needsLimitBreakGrade && row && row->Grade < GameVariables::LimitBreakMinRuneInheritGrade) {
            continue;
        }
        if (CanUseInheritRuneMaterialErrorType error{};
            !inheritance.CanUseInheritRuneMaterial(rune->DBKey, error)) {
            continue;
        }
        sortedDBKeyList.push_back(rune->DBKey);
    }
    EmptyTextObj->SetActive(sortedDBKeyList.empty());
    efficiency = InheritEfficiency(level);
    // The table's share is a float, and shows with a float's digits.
    _textInheritEfficiency->SetText(needsLimitBreakGrade
                                        ? Localization::Dev(EFFICIENCY_TEXT, static_cast<float>(efficiency))
                                        : Localization::Dev(EFFICIENCY_TEXT, efficiency));
    SlotListView->Refresh(reset);
}

void UIInheritRuneSelectPopup::OnUpdateSlot(int index, UIInheritRuneSelectPopupSlot& slot) {
    slot.SetUI(sortedDBKeyList[index], efficiency,
               Callback(this, &UIInheritRuneSelectPopup::OnSelectBtnClick));
}

void UIInheritRuneSelectPopup::OnSelectBtnClick(UIInheritRuneSelectPopupSlot& slot) {
    const int64_t chosen = slot.DBKey;
    // Both values are copied first: the callback may open this popup anew or redraw the list,
    // which would replace onSelect or the key in the reused row.
    const std::function<void(int64_t)> callback = onSelect;
    if (callback) {
        callback(chosen);
    }
    OnBackBtnClick();
}

}  // namespace ember
