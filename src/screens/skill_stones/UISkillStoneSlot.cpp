#include "screens/skill_stones/UISkillStoneSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/GradeColors.h"

namespace ember {

REGISTER_COMPONENT(UISkillStoneSlot);

void UISkillStoneSlot::Bind(Bindings& b) {
    b("DefaultObj", DefaultObj);
    b("PlusObj", PlusObj);
    b("EmptyObj", EmptyObj);
    b("ContentsLockObj", ContentsLockObj);
    b("EquipObj", EquipObj);
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("SkillIconObj", SkillIconObj);
    b("SkillIconImage", SkillIconImage);
    b("CountText", CountText);
    b("SelectionObj", SelectionObj);
    b("LockObj", LockObj);
    b.Handler("OnSlotClick", &UISkillStoneSlot::OnSlotClick);
    b.Handler("OnSlotHold", &UISkillStoneSlot::OnSlotHold);
}

void UISkillStoneSlot::SetUI(int64_t newStoneId, int64_t newDBKey, SlotHandler newOnClick,
                             SlotHandler newOnHold) {
    skillStoneDBKey = newDBKey;
    skillStoneId = newStoneId;
    onClick = std::move(newOnClick);
    onHold = std::move(newOnHold);

    if (skillStoneId == 0) {
        ShowOnly(PlusObj);
        return;
    }
    const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().TryGetValue(skillStoneId);
    if (!row) {
        return;
    }
    if (!DefaultObj->ActiveSelf()) {
        ShowOnly(DefaultObj);
    }
    ShowMarks();
    ShowSkillIcon(row->SkillId);
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
}

void UISkillStoneSlot::ShowMarks() {
    if (skillStoneDBKey > 0) {
        const SkillStoneRules& stones = UserInfoManager::Instance().SkillStones();
        EquipObj->SetActive(stones.IsEquippedSkillStone(skillStoneDBKey));
        LockObj->SetActive(stones.IsSkillStoneLocked(skillStoneDBKey));
        return;
    }
    // A kind of stone, as the result grid shows, is neither socketed nor locked, whatever the card showed
    // before.
    EquipObj->SetActive(false);
    LockObj->SetActive(false);
}

void UISkillStoneSlot::ShowSkillIcon(int64_t skillId) {
    const SkillInfoData* skill = skillId > 0 ? TableManager::SkillInfoTable().GetValue(skillId) : nullptr;
    SkillIconObj->SetActive(skill != nullptr);
    if (skill) {
        ResourceManager::SetSprite(SkillIconImage, ResourceType::ATLAS_PUBLIC, skill->IconResName);
    }
}

void UISkillStoneSlot::SetContentsLockUI(SlotHandler newOnClick) {
    skillStoneDBKey = 0;
    skillStoneId = 0;
    onClick = std::move(newOnClick);
    onHold = nullptr;
    ShowOnly(ContentsLockObj);
}

void UISkillStoneSlot::SetEmptyIcon() {
    skillStoneDBKey = 0;
    skillStoneId = 0;
    onClick = nullptr;
    onHold = nullptr;
    ShowOnly(EmptyObj);
}

void UISkillStoneSlot::ShowOnly(const Ref<Node>& shown) {
    for (const Ref<Node>& look : {DefaultObj, PlusObj, EmptyObj, ContentsLockObj}) {
        look->SetActive(look == shown);
    }
}

void UISkillStoneSlot::SetCountText(Decimal count) {
    if (!CountText->GetNode().ActiveSelf()) {
        CountText->SetActive(true);
    }
    CommonUI::SetCostText(CountText, count);
}

void UISkillStoneSlot::SetCheckObj(bool active) {
    SelectionObj->SetActive(active);
}

void UISkillStoneSlot::OnSlotClick() {
    if (onClick) {
        onClick(*this);
    }
}

void UISkillStoneSlot::OnSlotHold() {
    if (onHold) {
        onHold(*this);
    }
}

}  // namespace ember
