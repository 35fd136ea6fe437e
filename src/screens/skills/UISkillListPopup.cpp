/*
 * Lists the owned skills and sets one skill stone into the skill that is clicked. SetUI stores the
 * stone's key and the callback, then Draw rebuilds the id list from which OnUpdateSlot fills the
 * slots. A click sets the stone at once when the skill holds none and asks first when it holds
 * one; both paths end in EquipSkillStone. The filter is kept in the saved preferences, not in the
 * popup, so it carries over to the next opening.
 */
#include "screens/skills/UISkillListPopup.h"

#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/records/SkillRecords.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/skills/UISkillSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/NameTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr const char* ExcludeEquippedSkillStringKey = "UISkillListPopup_Exclude_Equipped_Skill";
constexpr const char* MISSING_SKILL_ERROR = "user의 skill데이터가 null일 수 없음";
constexpr TextId MISSING_STONE_TEXT{9904};
constexpr TextId REPLACE_QUESTION_TEXT{10215};
constexpr TextId REPLACE_TEXT{10128};
constexpr TextId KEEP_TEXT{10803};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UISkillListPopup);

void UISkillListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EmptyText", EmptyText);
    b("IncludeEquippedSkillObj", IncludeEquippedSkillObj);
    b("SlotListView", SlotListView);
    b.Handler("OnIncldueEquippedSkillBtn", &UISkillListPopup::OnIncldueEquippedSkillBtn);
}

void UISkillListPopup::OnCreate() {
    // Ties the view to the slot filler and the id list once; after that Draw only refills the
    // vector and calls Refresh.
    SlotListView->Init<UISkillSlot>(this, &UISkillListPopup::OnUpdateSlot, &UISkillListPopup::sortedIdList);
}

bool UISkillListPopup::IsExcludeEquippedSkill() {
    // A missing key counts as false, so skills with a stone are listed until the filter is first
    // switched on.
    return SecuredPrefs::HasKey(ExcludeEquippedSkillStringKey) &&
           SecuredPrefs::GetBool(ExcludeEquippedSkillStringKey);
}

void UISkillListPopup::SetExcludeEquippedSkill(bool exclude) {
    SecuredPrefs::SetBool(ExcludeEquippedSkillStringKey, exclude);
}

void UISkillListPopup::SetUI(int64_t stoneDBKey, std::function<void()> onSelected) {
    StoneDBKey = stoneDBKey;
    onSelect = std::move(onSelected);
    RefreshUI();
}

void UISkillListPopup::RefreshUI() {
    Draw(/*reset=*/true);
}

void UISkillListPopup::Draw(bool reset) {
    const bool exclude = IsExcludeEquippedSkill();
    sortedIdList.clear();
    SkillRules& skills = User().Skills();
    // The ids keep the order in which the table yields its rows; nothing sorts them afterwards.
    for (const SkillInfoData& row : TableManager::SkillInfoTable().Values()) {
        const UserSkillInfo* record = skills.GetSkillInfo(row.Id);
        // Here equipped means holding a stone, not being on the skill bar. With the filter on, a
        // record with stone key 7 is left out and one with key 0 stays. A skill without a record
        // is not listed either way.
        if (record && !(exclude && record->SkillStoneDBKey > 0)) {
            sortedIdList.push_back(row.Id);
        }
    }
    EmptyText->SetActive(sortedIdList.empty());
    IncludeEquippedSkillObj->SetActive(!exclude);
    SlotListView->Refresh(reset);
}

void UISkillListPopup::OnIncldueEquippedSkillBtn() {
    SetExcludeEquippedSkill(!IsExcludeEquippedSkill());
    RefreshUI();
}

void UISkillListPopup::OnUpdateSlot(int index, UISkillSlot& slot) {
    const UserSkillInfo* record = User().Skills().GetSkillInfo(sortedIdList[index]);
    if (!record) {
        DebugWrapper::LogError(MISSING_SKILL_ERROR);
        return;
    }
    // The false keeps the mark for equipped skills hidden. The index can be 0 for every slot
    // because the click handler goes by the slot's id.
    slot.SetUI(record->SkillId, record->Level, record->Arousal, false,
               Callback(this, &UISkillListPopup::OnSkillSlotClick), 0);
}

void UISkillListPopup::OnSkillSlotClick(UISkillSlot& slot) {
    const int64_t skillId = slot.Id();
    // A slot that was never filled still has id 0, so such a click ends without a lookup.
    const UserSkillInfo* record = skillId == 0 ? nullptr : User().Skills().GetSkillInfo(skillId);
    if (!record) {
        return;
    }
    if (record->SkillStoneDBKey == 0) {
        EquipSkillStone(skillId);
        return;
    }
    const UserSkillStoneData* held = User().SkillStones().GetSkillStoneData(record->SkillStoneDBKey);
    if (!held) {
        UINoticeManager::ShowDefaultNotice(MISSING_STONE_TEXT);
        return;
    }
    // The confirm callback takes no argument, so the choice waits in this member until
    // EquipChosenSkill reads it.
    chosenSkillId = skillId;
    Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(REPLACE_QUESTION_TEXT, CommonUI::GetSkillStoneName(held->StoneId)),
        BtnType::TWO_BTN, {.onLeftClick = Callback(this, &UISkillListPopup::EquipChosenSkill)});
    // Without a popup nothing is asked, and the skill keeps the stone it has.
    if (popup) {
        popup->SetBtnLabel(0, REPLACE_TEXT);
        popup->SetBtnLabel(1, KEEP_TEXT);
    }
}

void UISkillListPopup::EquipChosenSkill() {
    EquipSkillStone(chosenSkillId);
}

void UISkillListPopup::EquipSkillStone(int64_t skillId) {
    EquipSkillStoneErrorType error{};
    SkillStoneRules& stones = User().SkillStones();
    // On failure the popup stays open after the notice, so another skill can be chosen, and
    // onSelect is not called.
    if (!stones.EquipSkillStone(StoneDBKey, skillId, error)) {
        stones.ShowEquipSkillStoneErrorNotice(skillId, error);
        return;
    }
    // The copy makes the call independent of what closing does to the member. Closing comes first,
    // so whatever the callback shows comes after this popup's close.
    const std::function<void()> selected = onSelect;
    OnBackBtnClick();
    if (selected) {
        selected();
    }
}

}  // namespace ember
