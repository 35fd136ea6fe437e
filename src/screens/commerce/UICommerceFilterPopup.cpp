/*
 * Edits a private copy of the market's orb filters and hands it back on Apply. Each opening loads
 * the model's filters into the toggles and sliders, whose change handlers then keep the copy in
 * step with what is on screen. In each toggle group an empty list means "all", and the group's
 * mark is shown just then. The enchant range is static, shared by all instances, while the toggle
 * lists belong to the popup; SetUI overwrites both at each opening.
 */
#include "screens/commerce/UICommerceFilterPopup.h"

#include <algorithm>
#include <cmath>

#include "core/texts/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "player/models/commerce/Commerce.h"
#include "screens/commerce/UICommercePanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId ENCHANTS_LEFT_TEXT{948119};
/// The enchant track is 720 units wide, 80 for each level.
constexpr float TRACK_UNITS_PER_LEVEL = 80;
// Equals MAX_ENCHANT_LEVEL times the units per level, so the top level puts the band's right edge
// exactly at the end of the track. Change the three together.
constexpr float TRACK_WIDTH = 720;
constexpr int FIRST_PAGE = 0;

using Player::Commerce;

}  // namespace

REGISTER_COMPONENT(UICommerceFilterPopup);

void UICommerceFilterPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("GoOrbTypeAllCheck", GoOrbTypeAllCheck);
    b("GoOrbSetIdAllCheck", GoOrbSetIdAllCheck);
    b("GoRarityAllCheck", GoRarityAllCheck);
    b("GoEnchantableCountAllCheck", GoEnchantableCountAllCheck);
    b("ToggleOrbTypes", ToggleOrbTypes);
    b("ToggleOrbSetIds", ToggleOrbSetIds);
    b("ToggleRaritys", ToggleRaritys);
    b("ToggleEnchantableCounts", ToggleEnchantableCounts);
    b("SliderMin", SliderMin);
    b("SliderMax", SliderMax);
    b("ImageFill", ImageFill);
    b("TextEnchantLevels", TextEnchantLevels);
    b("ColorOn", ColorOn);
    b("ColorOff", ColorOff);
    b.Handler("OnClickApply", &UICommerceFilterPopup::OnClickApply);
    b.Handler("OnClickInit", &UICommerceFilterPopup::OnClickInit);
    b.Handler("OnClickOrbTypeAll", &UICommerceFilterPopup::OnClickOrbTypeAll);
    b.Handler("OnClickOrbSetIdAll", &UICommerceFilterPopup::OnClickOrbSetIdAll);
    b.Handler("OnClickRarityAll", &UICommerceFilterPopup::OnClickRarityAll);
    b.Handler("OnClickEnchantableCountAll", &UICommerceFilterPopup::OnClickEnchantableCountAll);
    b.Handler("OrbTypeToggleUpdateValue", &UICommerceFilterPopup::OrbTypeToggleUpdateValue);
    b.Handler("OrbSetIdToggleUpdateValue", &UICommerceFilterPopup::OrbSetIdToggleUpdateValue);
    b.Handler("RarityToggleUpdateValue", &UICommerceFilterPopup::RarityToggleUpdateValue);
    b.Handler("EnchantableCountsToggleUpdateValue",
              &UICommerceFilterPopup::EnchantableCountsToggleUpdateValue);
    // Both sliders end up in UpdateEnchantLevel; these two wrappers only tell it which one moved.
    b.Handler("OnSliderMinChanged", &UICommerceFilterPopup::OnSliderMinChanged);
    b.Handler("OnSliderMaxChanged", &UICommerceFilterPopup::OnSliderMaxChanged);
}

void UICommerceFilterPopup::Open() {
    PushPanel(*this);
}

void UICommerceFilterPopup::OnOpen() {
    Init();
    SetUI();
}

/// The handlers are bound by the template; what is left is the labels that count.
void UICommerceFilterPopup::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // The position is also the number on the label and the value in the filter: the first toggle
    // stands for 0 enchants left. Each toggle needs a child named "label"; one without a Text on
    // it is passed over.
    for (size_t count = 0; count < ToggleEnchantableCounts.size(); ++count) {
        if (Text* label = ToggleEnchantableCounts[count]->GetNode().Find("label")->GetComponent<Text>()) {
            label->SetText(Localization::Dev(ENCHANTS_LEFT_TEXT, static_cast<int>(count)));
        }
    }
}

void UICommerceFilterPopup::SetUI() {
    SwitchOn(OrbTypes(), *Commerce::OrbTypeFilter);
    SwitchOn(OrbSetIds(), *Commerce::OrbSetIdFilter);
    SwitchOn(Raritys(), *Commerce::RarityFilter);
    SwitchOn(EnchantableCounts(), *Commerce::EnchantableCountFilter);
    *minEnchantLevel = *Commerce::MinEnchantLevel;
    *maxEnchantLevel = *Commerce::MaxEnchantLevel;
    // Set without notifying, because the other slider may still hold its value from before. With a
    // saved range of 6 to 9 and the upper slider still at 3, a notified 6 would be pinned back to
    // 3 and stored.
    SliderMin->SetValueWithoutNotify(static_cast<float>(*minEnchantLevel));
    SliderMax->SetValueWithoutNotify(static_cast<float>(*maxEnchantLevel));
    DrawEnchantLevels();
}

/// The group starts from "all", and each value with a toggle switches it on.
void UICommerceFilterPopup::SwitchOn(const Group& group, const std::vector<int>& values) {
    SelectAll(group);
    for (const int value : values) {
        // For grades, which start at 1, value 3 is the toggle at position 2, and value 0 gives -1
        // and is skipped.
        const int position = value - group.firstValue;
        if (position >= 0 && static_cast<size_t>(position) < group.toggles.size()) {
            // This has to notify: the toggle's handler runs Rebuild, and that is what fills the
            // group's list and hides the "all" mark. If no value has a toggle, the group stays at
            // "all".
            group.toggles[position]->SetIsOn(true);
        }
    }
}

void UICommerceFilterPopup::SelectAll(const Group& group) {
    group.values.clear();
    group.allCheck->SetActive(true);
    for (const Ref<Toggle>& toggle : group.toggles) {
        // With a notification, Rebuild would run midway and put the toggles not yet cleared back
        // into the list.
        toggle->SetIsOnWithoutNotify(false);
    }
}

// Reads the whole group again instead of adding or removing one value, so the list stays ascending
// and free of duplicates whatever order the taps came in. Grade toggles on at positions 0 and 2
// give 1 and 3.
void UICommerceFilterPopup::Rebuild(const Group& group) {
    group.values.clear();
    for (size_t position = 0; position < group.toggles.size(); ++position) {
        if (group.toggles[position]->IsOn()) {
            group.values.push_back(static_cast<int>(position) + group.firstValue);
        }
    }
    // Switching off the last toggle falls back to "all". Switching every toggle on does not: that
    // is a full list, without the mark.
    group.allCheck->SetActive(group.values.empty());
}

void UICommerceFilterPopup::OnClickOrbTypeAll() {
    SelectAll(OrbTypes());
}

void UICommerceFilterPopup::OnClickOrbSetIdAll() {
    SelectAll(OrbSetIds());
}

void UICommerceFilterPopup::OnClickRarityAll() {
    SelectAll(Raritys());
}

void UICommerceFilterPopup::OnClickEnchantableCountAll() {
    SelectAll(EnchantableCounts());
}

void UICommerceFilterPopup::OrbTypeToggleUpdateValue(bool /*isOn*/) {
    Rebuild(OrbTypes());
}

void UICommerceFilterPopup::OrbSetIdToggleUpdateValue(bool /*isOn*/) {
    Rebuild(OrbSetIds());
}

void UICommerceFilterPopup::RarityToggleUpdateValue(bool /*isOn*/) {
    Rebuild(Raritys());
}

void UICommerceFilterPopup::EnchantableCountsToggleUpdateValue(bool /*isOn*/) {
    Rebuild(EnchantableCounts());
}

/// A handle moved past the other is pinned to it; that change calls this again.
void UICommerceFilterPopup::UpdateEnchantLevel(Slider& changedSlider, float value) {
    // If the lower handle goes to 7 while the upper is at 4, it is set to 4 and the call returns.
    // The nested call finds 4 no greater than 4, stores the range 4 to 4 and draws it.
    if (&changedSlider == SliderMin.Get() && value > SliderMax->Value()) {
        SliderMin->SetValue(SliderMax->Value());
        return;
    }
    if (&changedSlider == SliderMax.Get() && value < SliderMin->Value()) {
        SliderMax->SetValue(SliderMin->Value());
        return;
    }
    const float low = std::min(SliderMin->Value(), SliderMax->Value());
    const float high = std::max(SliderMin->Value(), SliderMax->Value());
    *minEnchantLevel = static_cast<int>(std::trunc(low));
    *maxEnchantLevel = static_cast<int>(std::trunc(high));
    DrawEnchantLevels();
}

void UICommerceFilterPopup::DrawEnchantLevels() {
    RectTransform& band = ImageFill->Rt();
    // The left offset counts from the track's start and the right one from its end, so the latter
    // is zero or negative. Levels 2 to 5 give 160 and 400 - 720 = -320, a band 240 units wide. The
    // vertical offsets are kept.
    band.SetOffsetMin({*minEnchantLevel * TRACK_UNITS_PER_LEVEL, band.OffsetMin().y});
    band.SetOffsetMax({*maxEnchantLevel * TRACK_UNITS_PER_LEVEL - TRACK_WIDTH, band.OffsetMax().y});
    for (size_t level = 0; level < TextEnchantLevels.size(); ++level) {
        const bool inRange =
            static_cast<int>(level) >= *minEnchantLevel && static_cast<int>(level) <= *maxEnchantLevel;
        TextEnchantLevels[level]->SetColor(inRange ? ColorOn : ColorOff);
    }
}

/// Nothing is applied until Apply.
void UICommerceFilterPopup::OnClickInit() {
    // Resets the copy only. Leaving the popup now loses nothing, as the next opening loads the
    // model's filters again.
    OnClickOrbTypeAll();
    OnClickOrbSetIdAll();
    OnClickRarityAll();
    OnClickEnchantableCountAll();
    // Set with notification, unlike in SetUI, so that UpdateEnchantLevel stores the new range and
    // redraws the band.
    SliderMin->SetValue(static_cast<float>(MIN_ENCHANT_LEVEL));
    SliderMax->SetValue(static_cast<float>(MAX_ENCHANT_LEVEL));
}

void UICommerceFilterPopup::OnClickApply() {
    // All filters and the first page are set before the search starts, so that it runs on the
    // complete choice. A page kept from the former search might not exist in a narrower result.
    Commerce::UpdateOrbSetIdFilter(orbSetIds);
    Commerce::UpdateOrbTypeFilter(orbTypes);
    Commerce::UpdateRarityFilter(raritys);
    Commerce::UpdateEnchantLevelFilter(*minEnchantLevel, *maxEnchantLevel);
    Commerce::UpdateEnchantableCountFilter(enchantableCounts);
    UIManagedPanel::Get<UICommercePanel>()->SetPage(FIRST_PAGE);
    Commerce::OnSearch();
    OnBackBtnClick();
}

}  // namespace ember
