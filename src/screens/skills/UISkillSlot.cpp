/*
 * Draws the card of one skill from its table row, the level and arousal that the caller passes,
 * and the player's own record. SetUI stores what a click needs, then sets the frame and icon and
 * lets ShowLevel, ShowCopies and ShowSkillStone fill the rest. Only the level text follows the
 * arguments; ownership, copies and the stone are read from the player's state at the time of the
 * call, so a later change shows after the next SetUI. A click hands the slot itself to the stored
 * callback, which can read its id and index.
 */
#include "screens/skills/UISkillSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/SkillRecords.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/widgets/CountGauge.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr TextId LEVEL_AND_AROUSAL_TEXT{9844};
constexpr TextId MAX_LEVEL_TEXT{9903};
constexpr TextId MAX_LEVEL_AND_AROUSAL_TEXT{10765};
constexpr const char* LEVEL_DIFF_FORMAT = "▲{0}";
/// Buff and passive pictures have more room around them.
constexpr float ROUND_ICON_SCALE = 1.3f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UISkillSlot);

void UISkillSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("LevelText", LevelText);
    b("LevelDiffText", LevelDiffText);
    b("RootGaugeObj", RootGaugeObj);
    b("FrontGaugeImage", FrontGaugeImage);
    b("GaugeText", GaugeText);
    b("EquipObj", EquipObj);
    b("SkillStoneObj", SkillStoneObj);
    b("SkillStoneImage", SkillStoneImage);
    b.Handler("OnSlotClick", &UISkillSlot::OnSlotClick);
}

void UISkillSlot::SetUI(int64_t skillId, int level, int arousal, bool showEquipObj, SlotAction onClick,
                        int slotIndex) {
    id = skillId;
    onSlotClick = std::move(onClick);
    index = slotIndex;
    const SkillInfoData* row = TableManager::SkillInfoTable().TryGetValue(skillId);
    if (!row) {
        return;
    }

    const bool isRound = row->SkillType == SkillType::BUFF || row->SkillType == SkillType::PASSIVE;
    // The scale is written for other skill types too, since a recycled slot may still have the
    // icon at 1.3 from a buff.
    const float scale = isRound ? ROUND_ICON_SCALE : 1;
    IconImage->GetNode().SetLocalScale({scale, scale, scale});
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->IconResName);
    const bool isOwned = User().Skills().HasSkill(skillId);
    // White has to be set again for an owned skill, or a slot that last showed an unowned one
    // would stay dark.
    CommonUI::SetCustomColor(IconImage, isOwned ? CustomColorType::WHITE : CustomColorType::BLACK);

    ShowLevel(level, arousal, row->MaxLevel);
    ShowCopies(skillId);
    // The mark needs both the caller's wish and a skill that is equipped now.
    EquipObj->SetActive(showEquipObj && User().Skills().IsEquippedSkill(skillId));
    ShowSkillStone(skillId);
}

void UISkillSlot::ShowLevel(int level, int arousal, int maxLevel) {
    // The maximum is tested first. With a maximum of 100, level 100 and arousal 0 give the plain
    // maximum text, level 30 and arousal 2 give the text with both numbers, and level 0 hides the
    // text.
    const bool isMax = level >= maxLevel;
    LevelText->GetNode().SetActive(isMax || level >= 1);
    if (!isMax && level < 1) {
        return;
    }
    if (!isMax) {
        LevelText->SetText(arousal < 1 ? Localization::Dev(LEVEL_TEXT, level)
                                       : Localization::Dev(LEVEL_AND_AROUSAL_TEXT, level, arousal));
    } else {
        // The texts for the maximum take no level, only the arousal if there is one.
        LevelText->SetText(arousal < 1 ? Localization::Dev(MAX_LEVEL_TEXT)
                                       : Localization::Dev(MAX_LEVEL_AND_AROUSAL_TEXT, arousal));
    }
}

// The record's own level counts here, whatever level the caller shows.
void UISkillSlot::ShowCopies(int64_t skillId) {
    RootGaugeObj->SetActive(true);
    const UserSkillInfo* record = User().Skills().GetSkillInfo(skillId);
    // A skill without a record is measured as if at level 1, so its gauge shows 0 against the
    // copies needed at that level.
    const int needed = SkillRules::GetSkillUpgradeCount(skillId, record ? record->Level : 1);
    const int have = record ? record->Count : 0;
    // With 3 copies of 4 needed the fill is 0.75; without the casts the integer division would
    // give 0. A need of 0 leaves the gauge empty instead of dividing by it, and 6 of 4 is passed
    // on as 1.5.
    const float fill = record && needed > 0 ? static_cast<float>(have) / static_cast<float>(needed) : 0;
    GaugeText->SetText(CountGauge::Pair(have, needed));
    FrontGaugeImage->SetFillAmount(fill);
}

void UISkillSlot::ShowSkillStone(int64_t skillId) {
    const UserSkillInfo* record = User().Skills().GetSkillInfo(skillId);
    // A stone key below 1 means that no stone is set, so the lookup is skipped and the stone
    // object is switched off below.
    const UserSkillStoneData* stone = record && record->SkillStoneDBKey >= 1
                                          ? User().SkillStones().GetSkillStoneData(record->SkillStoneDBKey)
                                          : nullptr;
    const SkillStoneInfoData* stoneRow =
        stone ? TableManager::SkillStoneInfoTable().TryGetValue(stone->StoneId) : nullptr;
    SkillStoneObj->SetActive(stone != nullptr);
    if (stoneRow) {
        ResourceManager::SetSprite(SkillStoneImage, ResourceType::ATLAS_PUBLIC, stoneRow->ResName);
    }
}

void UISkillSlot::SetLevelDiffText(bool active, int diff) {
    // SetUI does not touch this text, so a recycled slot keeps its last state until the caller
    // sets it here. A diff of 3 reads ▲3.
    LevelDiffText->GetNode().SetActive(active);
    if (active) {
        LevelDiffText->SetText(Format(LEVEL_DIFF_FORMAT, diff));
    }
}

void UISkillSlot::OnSlotClick() {
    // The callback may call SetUI on this same slot, which replaces onSlotClick; running a copy
    // keeps the function alive until it returns. With no callback stored the click does nothing.
    if (const SlotAction callback = onSlotClick) {
        callback(*this);
    }
}

}  // namespace ember
