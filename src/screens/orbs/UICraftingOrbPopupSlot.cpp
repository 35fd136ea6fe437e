/*
 * Draws one effect line in one of four forms: a main effect, a crafted effect, an enchant step or
 * a step of an orb set. Each form first clears the lock, the block and the step texts through
 * HideAll, then turns on what it needs, so one slot can be filled again and again in different
 * forms. Steps are compared with the orb's level or with the count of set orbs, and a step not yet
 * reached is still written out, under the block.
 */
#include "screens/orbs/UICraftingOrbPopupSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/orbs/OrbCache.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"

namespace ember {

namespace {

constexpr TextId NO_CRAFTED_EFFECT_TEXT{15041};
constexpr TextId STEP_LOCKED_TEXT{10628};
constexpr TextId ENCHANT_STEP_TEXT{15042};
constexpr TextId SET_STEP_TEXT{15254};
/// Main effects and open steps wear the first grade's colour.
constexpr int PLAIN_GRADE = 1;
/// Set values are written in hundredths.
constexpr double SET_VALUE_SCALE = 100;

struct SetWording {
    StatType stat;
    TextId text;
    /// Its chance and cool time, by the step's orb count.
    bool withProc = false;
};

// Stats missing from this table have no set wording, and GetSetDesc returns an empty string for
// them.
constexpr SetWording SET_WORDINGS[] = {
    {StatType::MOD_SET_PASSIVE_SKILL, TextId{15323}},
    {StatType::MOD_SET_MYTH_SKILL_DMG, TextId{15324}},
    {StatType::MOD_SET_POWER, TextId{15325}},
    {StatType::MOD_SET_HP, TextId{15337}},
    {StatType::MOD_SET_ACC, TextId{15326}},
    {StatType::MOD_SET_HIT_SILENCE_CHANCE, TextId{15352}, true},
    {StatType::MOD_SET_HIT_STUN_CHANCE, TextId{15353}, true},
};

// Reads a table column that may be shorter than its neighbours. For {10, 20}, index 1 gives 20,
// while 2 and -1 give a default value, 0 for numbers, instead of reading outside the vector.
template <class Value>
Value At(const std::vector<Value>& values, int index) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)]
                                                                    : Value{};
}

}  // namespace

REGISTER_COMPONENT(UICraftingOrbPopupSlot);

void UICraftingOrbPopupSlot::Bind(Bindings& b) {
    b("RootFx", RootFx);
    b("GradeImage", GradeImage);
    b("StatText", StatText);
    b("LockObj", LockObj);
    b("LockText", LockText);
    b("EnchantText", EnchantText);
    b("EnchantStatText", EnchantStatText);
    b("BlockObj", BlockObj);
}

// Leaves GradeImage and StatText alone, so every form has to set those two itself.
void UICraftingOrbPopupSlot::HideAll() {
    LockObj->SetActive(false);
    BlockObj->SetActive(false);
    EnchantText->GetNode().SetActive(false);
    EnchantStatText->GetNode().SetActive(false);
}

void UICraftingOrbPopupSlot::SetUI(StatType statType, double effectValue, double nextEffectValue) {
    HideAll();
    GradeImage->GetNode().SetActive(true);
    StatText->GetNode().SetActive(true);
    CommonUI::SetGradeColor(GradeImage, PLAIN_GRADE);
    StatText->SetText(CommonUI::GetStatValueText(statType, effectValue, nextEffectValue));
}

// The effect id is an index into the crafting effects. Any id outside them, not just a negative
// one, shows the lock with its text and hides the grade and the stat.
void UICraftingOrbPopupSlot::CraftingSetUI(int effectId) {
    HideAll();
    const auto& effects = SharedData().orbCraftingEffectData;
    const bool has = effectId >= 0 && static_cast<size_t>(effectId) < effects.size();
    GradeImage->GetNode().SetActive(has);
    StatText->GetNode().SetActive(has);
    if (!has) {
        LockObj->SetActive(true);
        LockText->SetText(Localization::Dev(NO_CRAFTED_EFFECT_TEXT));
        return;
    }
    const vantel::OrbCraftingEffectData& effect = effects[effectId];
    CommonUI::SetGradeColor(GradeImage, effect.grade);
    CommonUI::SetGradeColor(StatText, effect.grade);
    CommonUI::SetStatValueText(StatText, vantel::RequiredStatOfEffect(effect.effectType), effect.effectValue);
}

// An index past the orb's steps is locked, a step above the orb's level is blocked, and the others
// are open. With open levels {3, 6, 9} and an orb at level 6, index 1 is open, index 2 blocked and
// index 3 locked.
void UICraftingOrbPopupSlot::SetLockObj(const Player::OrbCache& orbCache, int index) {
    HideAll();
    StatText->GetNode().SetActive(false);
    const std::vector<int>& levels = orbCache.OpenEnchantLevels();
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) {
        GradeImage->GetNode().SetActive(false);
        LockObj->SetActive(true);
        LockText->SetText(Localization::Dev(STEP_LOCKED_TEXT));
        return;
    }
    const int openLevel = levels[static_cast<size_t>(index)];
    const bool open = orbCache.EnchantLevel() >= openLevel;
    GradeImage->GetNode().SetActive(open);
    BlockObj->SetActive(!open);
    if (open) {
        CommonUI::SetGradeColor(GradeImage, PLAIN_GRADE);
    }
    // Both texts are shown for open and blocked steps alike, so the player can read what a coming
    // step gives and the level it needs.
    EnchantText->GetNode().SetActive(true);
    EnchantStatText->GetNode().SetActive(true);
    EnchantText->SetText(Localization::Dev(ENCHANT_STEP_TEXT, openLevel));
    // Values and open levels are matched by index; a step without a value is written as 0.
    CommonUI::SetStatValueText(EnchantStatText, orbCache.SubEffect(), At(orbCache.SubEffectValues(), index));
}

void UICraftingOrbPopupSlot::SetOrbSetObj(const vantel::OrbSetData& orbSetData, int index, int orbCount) {
    const std::vector<int>& steps = orbSetData.openOrbCount;
    // Unlike an enchant step, a set step that doesn't exist hides the whole slot. That is why the
    // node is switched on again below for a valid index.
    if (index < 0 || static_cast<size_t>(index) >= steps.size()) {
        LockText->SetText("");
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    HideAll();
    StatText->GetNode().SetActive(false);
    const int needed = steps[static_cast<size_t>(index)];
    // Reaching the count is enough: with steps {2, 4} and 3 orbs, index 0 is active and index 1
    // blocked.
    const bool active = orbCount >= needed;
    GradeImage->GetNode().SetActive(active);
    BlockObj->SetActive(!active);
    if (active) {
        CommonUI::SetGradeColor(GradeImage, PLAIN_GRADE);
    }
    EnchantText->GetNode().SetActive(true);
    EnchantStatText->GetNode().SetActive(true);
    EnchantText->SetText(Localization::Dev(SET_STEP_TEXT, needed));
    const std::optional<StatType> stat = vantel::StatOfEffect(orbSetData.effectType);
    // The table value is scaled here, before GetSetDesc: 1500 becomes 15. An effect with no
    // matching stat clears the text, so that nothing remains from an earlier set.
    EnchantStatText->SetText(
        stat ? GetSetDesc(*stat, At(orbSetData.effectValues, index) / SET_VALUE_SCALE, orbSetData, index)
             : std::string());
}

std::string UICraftingOrbPopupSlot::GetSetDesc(StatType statType, double value,
                                               const vantel::OrbSetData& orbSetData, int index) {
    for (const SetWording& wording : SET_WORDINGS) {
        if (wording.stat != statType) {
            continue;
        }
        if (!wording.withProc) {
            return Localization::Dev(wording.text, value);
        }
        // The chance and cool time go by the step's orb count, not by the step.
        const int byCount = At(orbSetData.openOrbCount, index) - 1;
        // A step that needs 4 orbs reads entry 3 of both columns, whatever its own index is. An
        // entry that is missing is written as 0.
        return Localization::Dev(wording.text, value, At(orbSetData.param0, byCount),
                                 At(orbSetData.coolTimes, byCount));
    }
    return {};
}

}  // namespace ember
