/*
 * Lets the player tick the effect types of one saved filter, chosen by the index given to SetUI.
 * The saved list is the source of what is shown: a tap, a reset or a select-all writes it through
 * CommonGame, then RefreshUI reads it back into selectedTypeSet and redraws the rows. The rows
 * themselves come from sortedTypeList, which OnCreate fills from the enum. The back button is
 * refused while nothing is ticked.
 */
#include "screens/skill_stones/UISkillStoneOptionPopup.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/options/SavedOptions.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

using enum SkillStoneEffectType;

constexpr TextId NOTHING_TICKED_TEXT{9433};
constexpr const char* UNKNOWN_TYPE_ERROR = "{0} 은 알 수 없는 타입";

// The rows come from the enum and not from this map, so an effect type without an entry here still
// gets a row, with an empty title and a logged error.
const OrderedMap<SkillStoneEffectType, TextId> EFFECT_TITLES{
    {ADD_STR, TextId{9602}},
    {MOD_STR, TextId{9897}},
    {ADD_DEX, TextId{10112}},
    {MOD_DEX, TextId{9686}},
    {MIN_POWER, TextId{10201}},
    {MAX_POWER, TextId{10772}},
    {ADD_POWER, TextId{9563}},
    {MOD_POWER, TextId{10831}},
    {FINAL_DMG, TextId{10288}},
    {ADD_ACC, TextId{9805}},
    {ADD_EVA, TextId{10250}},
    {ADD_CRI_DMG, TextId{9707}},
    {ADD_FIRE_POWER, TextId{9938}},
    {ADD_WATER_POWER, TextId{9984}},
    {ADD_EARTH_POWER, TextId{9956}},
    {ADD_WIND_POWER, TextId{10662}},
    {MOD_SKILL_DMG, TextId{9878}},
    {MOD_ELEMENTAL_POWER, TextId{10597}},
    {ADD_DAMAGE_TO_BOSS_MONSTER, TextId{10202}},
    {ADD_DAMAGE_TO_NORMAL_MONSTER, TextId{9604}},
    {ADD_ATTACK_RANGE, TextId{9926}},
    {ADD_ATTACK_COUNT, TextId{10184}},
    {HEADSHOT_MONSTER, TextId{10524}},
    {RESET_MONSTER_ATTACK_COOLTIME, TextId{9839}},
    {HEAL_PER_ATTACK, TextId{9636}},
    {REDUCE_MONSTER_FINAL_DMG, TextId{10118}},
    {REDUCE_MONSTER_FINAL_ACC, TextId{10149}},
    {REDUCE_MONSTER_FINAL_EVA, TextId{9893}},
    {ADD_DAMAGE_TO_FIANL_DMG_DEBUFF, TextId{10822}},
    {ADD_DAMAGE_TO_FINAL_ACC_DEBUFF, TextId{9771}},
    {ADD_DAMAGE_TO_FIANL_EVA_DEBUFF, TextId{9585}},
    {ADD_STIGMA_DEBUFF, TextId{10624}},
    {ADD_SHOCK_DEBUFF, TextId{9977}},
};

}  // namespace

REGISTER_COMPONENT(UISkillStoneOptionPopupSlot);

void UISkillStoneOptionPopupSlot::Bind(Bindings& b) {
    b("SelectImage", SelectImage);
    b("TitleText", TitleText);
    b("SelectBtn", SelectBtn);
    b.Handler("OnSelectBtnClick", &UISkillStoneOptionPopupSlot::OnSelectBtnClick);
}

// Rows are reused, so the handler, the type, the title and the tick are all set anew on each call.
// Anything left out would still show the row's former effect.
void UISkillStoneOptionPopupSlot::SetUI(SkillStoneEffectType type, bool isActivated,
                                        SlotHandler newOnSelect) {
    onSelect = std::move(newOnSelect);
    CurEffectType = type;
    if (const TextId* title = EFFECT_TITLES.Find(type)) {
        TitleText->SetText(Localization::Dev(*title));
    } else {
        // NONE gives an empty title without an error, as it is a known value that has no name to
        // show.
        if (type != NONE) {
            DebugWrapper::LogErrorFormat(UNKNOWN_TYPE_ERROR, static_cast<int>(type));
        }
        TitleText->SetText("");
    }
    SelectBtn->DoClick(isActivated);
    SelectImage->SetActive(isActivated);
}

void UISkillStoneOptionPopupSlot::OnSelectBtnClick() {
    if (onSelect) {
        // Passes the row itself, so that the popup can read CurEffectType from it.
        onSelect(*this);
    }
}

REGISTER_COMPONENT(UISkillStoneOptionPopup);

void UISkillStoneOptionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b.Handler("OnResetBtnClick", &UISkillStoneOptionPopup::OnResetBtnClick);
    b.Handler("OnSelectAllBtnClick", &UISkillStoneOptionPopup::OnSelectAllBtnClick);
}

void UISkillStoneOptionPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // Follows the order of EnumValues and leaves out NONE, which is no effect to tick.
    for (const SkillStoneEffectType type : EnumValues<SkillStoneEffectType>()) {
        if (type != NONE) {
            sortedTypeList.push_back(type);
        }
    }
    SlotListView->Init<UISkillStoneOptionPopupSlot>(this, &UISkillStoneOptionPopup::OnUpdateItem,
                                                    &UISkillStoneOptionPopup::OnGetItemCount);
}

void UISkillStoneOptionPopup::SetUI(int index) {
    selectedOptionIndex = index;
    RefreshUI(true);
}

void UISkillStoneOptionPopup::RefreshUI(bool reset) {
    // Cleared first because the set is only added to below, and types unticked since the last
    // refresh would otherwise stay.
    selectedTypeSet.clear();
    for (const SkillStoneEffectType type : CommonGame::GetSkillStoneOptionList(selectedOptionIndex)) {
        selectedTypeSet.insert(type);
    }
    SlotListView->Refresh(reset);
}

void UISkillStoneOptionPopup::OnUpdateItem(int index, UISkillStoneOptionPopupSlot& slot) {
    const SkillStoneEffectType type = sortedTypeList[index];
    slot.SetUI(type, selectedTypeSet.contains(type),
               Callback(this, &UISkillStoneOptionPopup::OnOptionSelectBtnClick));
}

void UISkillStoneOptionPopup::OnOptionSelectBtnClick(UISkillStoneOptionPopupSlot& slot) {
    // Erase gives the number of types removed, 0 or 1, so this is a toggle: with two types ticked,
    // a tap on one gives 1 and leaves the other, and a second tap gives 0 and puts it back.
    if (!selectedTypeSet.erase(slot.CurEffectType)) {
        selectedTypeSet.insert(slot.CurEffectType);
    }
    // The set is ordered, so the types are saved in the order of their enum values whatever the
    // order of the taps. Saving has to come before RefreshUI, which replaces the set with the
    // saved list.
    CommonGame::SaveSkillStoneOptionList(selectedOptionIndex,
                                         {selectedTypeSet.begin(), selectedTypeSet.end()});
    RefreshUI(false);
}

void UISkillStoneOptionPopup::OnResetBtnClick() {
    // Only the saved list is changed here, and the ticks follow from what RefreshUI reads back.
    CommonGame::SaveSkillStoneOptionList(selectedOptionIndex, {});
    RefreshUI(false);
}

void UISkillStoneOptionPopup::OnSelectAllBtnClick() {
    CommonGame::MakeEmptySkillStoneOptionList(selectedOptionIndex);
    RefreshUI(false);
}

void UISkillStoneOptionPopup::OnBackBtnClick() {
    // The taps are already saved by now, so leaving has nothing to store. An empty set keeps the
    // popup open until something is ticked.
    if (selectedTypeSet.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TICKED_TEXT);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

}  // namespace ember
