/*
 * Draws one skill slot of the battle screen: icon, grade, lock, automatic use and the two timers.
 * ShowSkill stores the slot's index and skill id first, and UpdateTime and RefreshAutoUseUI then
 * look up the equipped skill by that id, so they belong after it. Times are read from the entry of
 * whichever PlayerState SkillOwner returns, which lets a subclass show someone else's skills with
 * the same code.
 */
#include "screens/skill_bar/BattleSkillSlotView.h"

#include <cmath>

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"

namespace ember {

namespace {

constexpr float TENTHS = 10;

}  // namespace

// In the last tenth of a second the value is cut to 0, so a timer can read 0 while its overlay is
// still visible.
std::string BattleSkillSlotView::TimeText(float remain) {
    return ToString(std::floor(remain * TENTHS) / TENTHS);
}

void BattleSkillSlotView::Bind(Bindings& b) {
    b("RootSkillSlot", RootSkillSlot);
    b("IconImage", IconImage);
    b("GradeImage", GradeImage);
    b("AutoObj", AutoObj);
    b("CooltimeObj", CooltimeObj);
    b("CooltimeImage", CooltimeImage);
    b("CooltimeText", CooltimeText);
    b("DelaytimeObj", DelaytimeObj);
    b("DelaytimeImage", DelaytimeImage);
    b("DelayTimeText", DelayTimeText);
    b("LockObj", LockObj);
}

PlayerState& BattleSkillSlotView::SkillOwner() const {
    return UserInfoManager::Instance();
}

// The opened index is the last usable one: at 2, slots 0 to 2 are open and slot 3 is locked.
bool BattleSkillSlotView::IsSlotLocked(int index) const {
    return UserInfoManager::Instance().Skills().GetOpenedSkillSlotIndex() < index;
}

// The fields already hold the new index and id when false is returned, while the widgets still
// show their earlier state.
bool BattleSkillSlotView::ShowSkill(int index, int64_t skillId) {
    Index = index;
    SkillId = skillId;
    curSkillCoolTime = 0;
    curSkillDelayTime = 0;
    IsLocked = IsSlotLocked(index);

    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(skillId);
    if (!skill) {
        return false;
    }
    // An id of 0 and a normal attack have no icon here, even if the table has a row for them.
    const bool showsSkill = !IsLocked && skillId != 0 && skill->SkillType != SkillType::NORMAL_ATTACK;
    CooltimeObj->SetActive(showsSkill);
    IconImage->SetActive(showsSkill);
    GradeImage->SetActive(showsSkill);
    LockObj->SetActive(!showsSkill && IsLocked);
    if (showsSkill) {
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, skill->IconResName);
        CommonUI::SetGradeColor(GradeImage, skill->Grade);
    }
    return true;
}

void BattleSkillSlotView::UpdateTime() {
    const UserEquippedSkillInfo* entry = SkillOwner().Skills().GetEquippedSkillInfo(SkillId);
    if (!entry || entry->SkillId == 0) {
        CooltimeObj->SetActive(false);
        DelaytimeObj->SetActive(false);
        return;
    }
    SetTimeUI(CooltimeObj, CooltimeImage, CooltimeText, curSkillCoolTime, entry->RemainCooltime,
              SkillCooldownRules::GetMaxSkillCooltime(SkillId));
    // SetTimeUI leaves the overlay active only while time remains, so its state tells whether the
    // cooldown is still running.
    if (CooltimeObj->ActiveSelf()) {
        // The cooldown has priority.
        DelaytimeObj->SetActive(false);
        return;
    }
    SetTimeUI(DelaytimeObj, DelaytimeImage, DelayTimeText, curSkillDelayTime, entry->SkillDelayTime,
              GameVariables::SkillDelayTime);
}

// Without time left it hides the overlay and leaves shown at its last value.
void BattleSkillSlotView::SetTimeUI(Node* obj, Image* image, Text* text, float& shown, float remain,
                                    float max) {
    const UserEquippedSkillInfo* entry = SkillOwner().Skills().GetEquippedSkillInfo(SkillId);
    if (!entry || entry->SkillId == 0 || !obj) {
        return;
    }
    if (remain <= 0) {
        obj->SetActive(false);
        return;
    }
    obj->SetActive(true);
    CommonUI::SetText(text, TimeText(remain));
    shown = remain;
    // The fill shrinks with the time: 3 of 12 seconds gives 0.25. A maximum of 0 shows a full
    // overlay instead of dividing by zero.
    image->SetFillAmount(max > 0 ? remain / max : 1);
}

void BattleSkillSlotView::RefreshAutoUseUI() {
    const UserEquippedSkillInfo* entry = SkillOwner().Skills().GetEquippedSkillInfo(SkillId);
    const bool isAuto = entry && entry->SkillId > 0 && entry->IsAuto;
    AutoObj->SetActive(isAuto);
    RootSkillSlot->SetAnchoredPosition({0, isAuto ? AUTO_OFFSET : 0});
}

}  // namespace ember
