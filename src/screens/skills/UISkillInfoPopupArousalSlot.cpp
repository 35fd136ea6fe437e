/*
 * Fills one step row of a skill's arousal from its stat row: the step number, a label and
 * background colour for the kind of effect, the effect's wording with its value, and a cover while
 * the step is locked. SetUI does all of this in one call, taking the step number and the lock from
 * the caller. ShowEffect is separate and only starts a flash on the row's node.
 */
#include "screens/skills/UISkillInfoPopupArousalSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/ArousalEffectType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/EffectTexts.h"

namespace ember {

namespace {

constexpr TextId STEP_TEXT{10549};
constexpr TextId SKILL_EFFECT_TEXT{9476};
constexpr TextId POSSESSION_EFFECT_TEXT{10411};

}  // namespace

REGISTER_COMPONENT(UISkillInfoPopupArousalSlot);

void UISkillInfoPopupArousalSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("EffectTypeBgImage", EffectTypeBgImage);
    b("ArousalStatText", ArousalStatText);
    b("TypeText", TypeText);
    b("DescText", DescText);
    b("CoverObj", CoverObj);
}

void UISkillInfoPopupArousalSlot::SetUI(int arousal, int64_t arousalStatId, bool isLocked) {
    const SkillArousalStatInfoData* row =
        TableManager::SkillArousalStatInfoTable().TryGetValue(arousalStatId);
    if (!row) {
        return;
    }
    ArousalStatText->SetText(Localization::Dev(STEP_TEXT, arousal));
    // The label and the background colour are chosen together, so each kind of effect sets both.
    switch (static_cast<ArousalEffectType>(row->ArousalEffectType)) {
        case ArousalEffectType::SKILL:
            CommonUI::SetCustomColor(EffectTypeBgImage, CustomColorType::DARK_GREEN);
            TypeText->SetText(Localization::Dev(SKILL_EFFECT_TEXT));
            break;
        case ArousalEffectType::POSSESSION:
            CommonUI::SetCustomColor(EffectTypeBgImage, CustomColorType::BRIGHT_GRAY);
            TypeText->SetText(Localization::Dev(POSSESSION_EFFECT_TEXT));
            break;
    }
    DescText->SetText(CommonGame::GetEffectValueDesc(row->Desc, row->EffectValue));
    // Set for locked and reached steps alike, so that drawing the same row again after the step is
    // reached takes the cover away.
    CoverObj->SetActive(isLocked);
}

void UISkillInfoPopupArousalSlot::ShowEffect() {
    // The step just reached lights up for a moment; the pooled frame would pulse on for as long as it shows.
    CommonUI::FlashOnce(CommonUI::GetCustomColor(CustomColorType::WHITE), GetNode());
}

}  // namespace ember
