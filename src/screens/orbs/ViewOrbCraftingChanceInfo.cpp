/*
 * Fills the panel that shows which crafted effects an orb can draw and how likely they are. Bind
 * has to connect the scene's widgets first, since the setters use them without a check; the caller
 * then sets the name and fills the slots one by one with an effect id and a rate.
 */
#include "screens/orbs/ViewOrbCraftingChanceInfo.h"

#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"

namespace ember {

REGISTER_COMPONENT(ViewOrbCraftingChanceSlot);
REGISTER_COMPONENT(ViewOrbCraftingChanceInfo);

void ViewOrbCraftingChanceSlot::Bind(Bindings& b) {
    b("_imageGrade", _imageGrade);
    b("_textStat", _textStat);
    b("_textRate", _textRate);
}

void ViewOrbCraftingChanceSlot::SetUI(int effectId, float rate) {
    const vantel::OrbCraftingEffectData& effect = SharedData().orbCraftingEffectData[effectId];
    CommonUI::SetGradeColor(_imageGrade, effect.grade);
    CommonUI::SetGradeColor(_textStat, effect.grade);
    CommonUI::SetStatValueText(_textStat, vantel::RequiredStatOfEffect(effect.effectType),
                               effect.effectValue);
    // The rate is a share of 1, so the percent format with two decimals turns 0.125 into 12.5
    // percent.
    _textRate->SetText(Format("{0:P2}", rate));
}

void ViewOrbCraftingChanceInfo::Bind(Bindings& b) {
    b("_textName", _textName);
    b("ViewOrbCraftingChanceSlots", ViewOrbCraftingChanceSlots);
}

ViewOrbCraftingChanceInfo& ViewOrbCraftingChanceInfo::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

}  // namespace ember
