/*
 * Draws one awakening slot through small setters that return the slot, so that callers can chain
 * them. SetEmpty and ShowAbility are built from those setters: the first writes the look of an
 * open slot without an ability, the second turns a server ability into name, value and grade
 * through two lookups in the BeastDemon tables. The functions in BeastDemonAwakening find a slot's
 * record, decide whether an ability counts and format its value; ShowAbility relies on the last
 * two.
 */
#include "screens/beast_demon/ViewBeastDemonAwakeningEffectSlot.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "tables/types/StatType.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"

namespace ember {
namespace {

constexpr TextId NOT_AWAKENED_TEXT{31727};
constexpr int FIRST_GRADE = 1;

using Player::BeastDemon;

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonAwakeningEffectSlot);

void ViewBeastDemonAwakeningEffectSlot::Bind(Bindings& b) {
    b("ImageElementIcon", ImageElementIcon);
    b("_imageGrade", _imageGrade);
    b("_textName", _textName);
    b("_textValue", _textValue);
    b("_textOpenCondition", _textOpenCondition);
    b("_goLock", _goLock);
    b.Handler("OnClickDetail", &ViewBeastDemonAwakeningEffectSlot::OnClickDetail);
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetTextStatName(
    const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetTextStatValue(
    const std::string& text) {
    _textValue->SetText(text);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetTextOpenCondition(
    const std::string& text) {
    _textOpenCondition->SetText(text);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetActiveLock(bool flag) {
    _goLock->SetActive(flag);
    return *this;
}

// Reads the lock node's own flag, so the answer does not depend on whether the slot around it is
// hidden.
bool ViewBeastDemonAwakeningEffectSlot::IsLockShown() const {
    return _goLock->ActiveSelf();
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetGrade(int grade) {
    CommonUI::SetGradeColor(&*_imageGrade, grade);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetOnClickDetail(OnClick action) {
    _onClickDetail = std::move(action);
    return *this;
}

void ViewBeastDemonAwakeningEffectSlot::OnClickDetail() {
    // Calling an empty std::function throws, so a slot without an action ignores the tap.
    if (_onClickDetail) {
        _onClickDetail();
    }
}

std::string ViewBeastDemonAwakeningEffectSlot::GetElementIconResName(int elementType) {
    switch (elementType) {
        case 0:
            return "ui_icon_element_fire";
        case 1:
            return "ui_icon_element_earth";
        case 2:
            return "ui_icon_element_water";
        case 3:
            return "ui_icon_element_wind";
        default:
            return "";
    }
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetElementIconImage(int elementType) {
    // A negative type hides the icon and skips the lookup, so the old sprite stays on the hidden
    // image until a type of 0 or more replaces it.
    ImageElementIcon->SetActive(elementType >= 0);
    if (elementType >= 0) {
        ImageElementIcon->SetSprite(
            ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, GetElementIconResName(elementType)));
    }
    return *this;
}

// Overwrites all three texts, so nothing of an earlier ability or condition remains when a slot is
// drawn again. The detail action is not touched and must be replaced separately.
ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetEmpty(int elementType) {
    return SetElementIconImage(elementType)
        .SetTextStatName(Localization::Dev(NOT_AWAKENED_TEXT))
        .SetTextStatValue("")
        .SetTextOpenCondition("")
        .SetActiveLock(false)
        .SetActive(true)
        .SetGrade(FIRST_GRADE);
}

// Runs its checks before the first setter, which is how a false result leaves the slot unchanged.
// On success it sets name, value, lock and grade; the element icon, the open condition, the detail
// action and the slot's visibility stay with the caller.
bool ViewBeastDemonAwakeningEffectSlot::ShowAbility(
    const std::optional<vantel::BeastDemonawAkeningAbilityDto>& ability, int elementType) {
    if (!BeastDemonAwakening::IsPresent(ability)) {
        return false;
    }
    // The row for ability grade g is the g-th row of its element.
    const auto* rows = BeastDemon::BeastDemonAwakeningEffectTypeMap->Find(elementType);
    // Grade 3 reads rows[2]. Grade 0 would wrap to a huge index here, and the test for a grade
    // below 1 turns it away before a row is read.
    const auto row = static_cast<size_t>(ability->grade - 1);
    if (!rows || ability->grade < 1 || row >= rows->size() || ability->effectTypeIndex < 0) {
        return false;
    }
    const std::vector<vantel::SoulEffectType>& types = (*rows)[row]->EffectTypes();
    // The index picks within the row's own effect types: 1 is the second. An index past the end
    // gives a null effect, and so the same false as a type missing from the map.
    const auto index = static_cast<size_t>(ability->effectTypeIndex);
    const auto* effect =
        index < types.size() ? BeastDemon::BeastDemonEffectTypeMap->Find(types[index]) : nullptr;
    if (!effect) {
        return false;
    }
    SetTextStatName(effect->Name)
        .SetTextStatValue(BeastDemonAwakening::ValueText(types[index], ability->effectValue))
        .SetActiveLock(false)
        .SetGrade(ability->grade);
    return true;
}

namespace BeastDemonAwakening {

// A slot number alone does not identify a slot, so the extra flag must match too. The first match
// wins, and the result points into the searched list, not to a copy.
const vantel::BeastDemonawAkeningAbilitySlotDto* FindSlot(const Player::BeastDemonCache& cache,
                                                          bool isExtraSlot, int slotNumber) {
    const auto& slots = cache.AwakeningAbilitySlot();
    const auto slot =
        std::ranges::find_if(slots, [&](const vantel::BeastDemonawAkeningAbilitySlotDto& entry) {
            return entry.slotNumber == slotNumber && entry.isExtraSlot == isExtraSlot;
        });
    return slot == slots.end() ? nullptr : &*slot;
}

bool IsPresent(const std::optional<vantel::BeastDemonawAkeningAbilityDto>& ability) {
    return ability && ability->effectValue > 0;
}

std::string ValueText(vantel::SoulEffectType type, float value) {
    bool percent = false;
    if (IsDefined(type)) {
        // The two enums are matched by name, not by number. An effect type with no stat of the
        // same name gets the plain form, so 12.5 reads +12.5 and not +12.5%.
        const std::optional<StatType> stat = TryParseEnum<StatType>(EnumName(type));
        percent = stat && CommonUI::IsPercentStatType(*stat);
    }
    return Format(percent ? "+{0}%" : "+{0}", value);
}

}  // namespace BeastDemonAwakening

}  // namespace ember
