/*
 * Fills a popup with the chance of each grade and, for the chosen element tab, the value range of
 * each effect. Both kinds of row use the same slot component, which hides its grade image for an
 * effect. A tab click stores the tab, marks its button and redraws all rows from the tables. The
 * tab number is also the key into the effect map, so the TabType values have to match that map's
 * keys.
 */
#include "screens/beast_demon/UIBeastDemonAwakeningChancePopup.h"

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/types/StatType.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* RANGE_SEPARATOR = "    ~    ";
constexpr float PERCENT = 100.0f;

using Player::BeastDemon;

// Matches the effect to a stat by name: the enum's text is parsed as a StatType, and an effect
// with no stat of that name counts as a plain number.
bool IsPercent(vantel::SoulEffectType type) {
    if (!IsDefined(type)) {
        return false;
    }
    const std::optional<StatType> stat = TryParseEnum<StatType>(EnumName(type));
    return stat && CommonUI::IsPercentStatType(*stat);
}

}  // namespace

REGISTER_COMPONENT(VIewBeastDemonAwakeningChanceSlot);
REGISTER_COMPONENT(UIBeastDemonAwakeningChancePopup);

void VIewBeastDemonAwakeningChanceSlot::Bind(Bindings& b) {
    b("_imageGrade", _imageGrade);
    b("_textStat", _textStat);
    b("_textRate", _textRate);
}

void VIewBeastDemonAwakeningChanceSlot::SetUI(int grade, float rate) {
    // Needed because SetEffectUI hides the image on the same component.
    _imageGrade->SetActive(true);
    CommonUI::SetGradeColor(&*_imageGrade, grade);
    _textStat->SetText(CommonUI::GetGradeString(grade));
    _textRate->SetText(Format("{0}%", rate));
    GetNode().SetActive(true);
}

void VIewBeastDemonAwakeningChanceSlot::SetEffectUI(const std::string& name, const std::string& value) {
    _imageGrade->SetActive(false);
    _textStat->SetText(name);
    _textRate->SetText(value);
    GetNode().SetActive(true);
}

void UIBeastDemonAwakeningChancePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_gradeChanceSlots", _gradeChanceSlots);
    b("_effectSlots", _effectSlots);
    b("_uITabButtons", _uITabButtons);
    b.Handler("OnTabBtnClick", &UIBeastDemonAwakeningChancePopup::OnTabBtnClick);
}

void UIBeastDemonAwakeningChancePopup::Open() {
    UIPanelStackManager::Instance().PushPanel(this);
    SetUI();
}

// The index is cast unchecked; one with no entry in the effect map just leaves the effect rows
// hidden.
void UIBeastDemonAwakeningChancePopup::OnTabBtnClick(int index) {
    _curTabType = static_cast<TabType>(index);
    UITabButton::Choose(_uITabButtons, index);
    RefreshUI();
}

void UIBeastDemonAwakeningChancePopup::RefreshUI() {
    // All slots are hidden first, so those beyond the table's rows do not keep an earlier drawing.
    for (const Ref<VIewBeastDemonAwakeningChanceSlot>& slot : _gradeChanceSlots) {
        slot->GetNode().SetActive(false);
    }
    size_t shown = 0;
    for (const vantel::BeastDemonAwakeningChanceData& row :
         vantel::VantelStaticData::Get().Shared().beastDemonAwakeningChanceData) {
        // Rows beyond the last slot are dropped: with 6 slots, a seventh grade is not shown.
        if (shown >= _gradeChanceSlots.size()) {
            break;
        }
        _gradeChanceSlots[shown++]->SetUI(row.grade, row.chance);
    }
    for (const Ref<VIewBeastDemonAwakeningChanceSlot>& slot : _effectSlots) {
        slot->GetNode().SetActive(false);
    }
    const auto* rows = BeastDemon::BeastDemonAwakeningEffectTypeMap->Find(static_cast<int>(_curTabType));
    if (!rows || rows->empty()) {
        return;
    }
    // The first row names the effects for the whole tab. RangeText uses the same index in the
    // first and last rows, so an element's rows must list their effects in the same order.
    const std::vector<vantel::SoulEffectType>& types = rows->front()->EffectTypes();
    for (size_t i = 0; i < types.size() && i < _effectSlots.size(); ++i) {
        // An effect that the effect table no longer has has no name to show.
        if (const auto* effect = BeastDemon::BeastDemonEffectTypeMap->Find(types[i])) {
            // Slot i belongs to effect i, so a skipped effect leaves its slot hidden and the later
            // ones do not move up.
            _effectSlots[i]->SetEffectUI(effect->Name, RangeText(i));
        }
    }
}

/// From the lowest grade's minimum to the highest grade's maximum.
std::string UIBeastDemonAwakeningChancePopup::RangeText(size_t effect) const {
    // RefreshUI calls this only after finding a non-empty list, which front and back depend on.
    // The rows must run from lowest to highest grade for the range to be right.
    const auto& rows = BeastDemon::BeastDemonAwakeningEffectTypeMap->At(static_cast<int>(_curTabType));
    const Player::AwakeningEffectCache& first = *rows.front();
    const Player::AwakeningEffectCache& last = *rows.back();
    const float low = first.MinEffectValues().at(effect);
    const float high = last.maxEffectValues().at(effect);
    if (!IsPercent(first.EffectTypes()[effect])) {
        return Format("{0:N0}{1}{2:N0}", low, RANGE_SEPARATOR, high);
    }
    // The doubled braces come out as single ones, so a precision of 2 builds {0:P2}. The P format
    // multiplies by 100, hence the division: 12.5 goes in as 0.125 and reads as 12.5 percent
    // again, with two decimals.
    const std::string format = Format("{{0:P{0}}}", first.Precision().at(effect));
    return Format(format, low / PERCENT) + RANGE_SEPARATOR + Format(format, high / PERCENT);
}

}  // namespace ember
