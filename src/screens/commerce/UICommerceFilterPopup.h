#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Resettable.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Slider;
class Text;
class Toggle;

/// Narrows the market's orb search by type, set, grade, enchants left and a range of enchant levels. Nothing
/// reaches the market until Apply, which writes the choice into the commerce model and searches again from
/// the first page.
class UICommerceFilterPopup : public UIManagedPanel {
public:
    static constexpr int MIN_ENCHANT_LEVEL = 0;
    static constexpr int MAX_ENCHANT_LEVEL = 9;

    void Open();

    void OnClickApply();
    void OnClickInit();
    void OnClickOrbTypeAll();
    void OnClickOrbSetIdAll();
    void OnClickRarityAll();
    void OnClickEnchantableCountAll();
    void OrbTypeToggleUpdateValue(bool isOn);
    void OrbSetIdToggleUpdateValue(bool isOn);
    void RarityToggleUpdateValue(bool isOn);
    void EnchantableCountsToggleUpdateValue(bool isOn);
    void UpdateEnchantLevel(Slider& changedSlider, float value);

    void Bind(Bindings& b) override;

protected:
    /// Every opening draws the model's filters again.
    void OnOpen() override;

private:
    /// One group of toggles with its "all" mark; the toggle at position i stands for i plus `firstValue`.
    struct Group {
        std::vector<Ref<Toggle>>& toggles;
        Ref<Node>& allCheck;
        std::vector<int>& values;
        int firstValue;
    };

    void Init();
    void SetUI();
    void SetLabels();
    void SelectAll(const Group& group);
    void Rebuild(const Group& group);
    void SwitchOn(const Group& group, const std::vector<int>& values);
    void OnSliderMinChanged(float value) { UpdateEnchantLevel(*SliderMin, value); }
    void OnSliderMaxChanged(float value) { UpdateEnchantLevel(*SliderMax, value); }
    void DrawEnchantLevels();

    Group OrbTypes() { return {ToggleOrbTypes, GoOrbTypeAllCheck, orbTypes, 0}; }
    Group OrbSetIds() { return {ToggleOrbSetIds, GoOrbSetIdAllCheck, orbSetIds, 0}; }
    Group Raritys() { return {ToggleRaritys, GoRarityAllCheck, raritys, 1}; }
    Group EnchantableCounts() {
        return {ToggleEnchantableCounts, GoEnchantableCountAllCheck, enchantableCounts, 0};
    }

    Ref<Node> GoOrbTypeAllCheck;
    Ref<Node> GoOrbSetIdAllCheck;
    Ref<Node> GoRarityAllCheck;
    Ref<Node> GoEnchantableCountAllCheck;
    std::vector<Ref<Toggle>> ToggleOrbTypes;
    std::vector<Ref<Toggle>> ToggleOrbSetIds;
    std::vector<Ref<Toggle>> ToggleRaritys;
    std::vector<Ref<Toggle>> ToggleEnchantableCounts;
    Ref<Slider> SliderMin;
    Ref<Slider> SliderMax;
    Ref<Image> ImageFill;
    std::vector<Ref<Text>> TextEnchantLevels;
    Color ColorOn;
    Color ColorOff;

    std::vector<int> orbTypes;
    std::vector<int> orbSetIds;
    std::vector<int> raritys;
    std::vector<int> enchantableCounts;
    static inline Resettable<int> minEnchantLevel;
    static inline Resettable<int> maxEnchantLevel{MAX_ENCHANT_LEVEL};
    bool _isInitialized = false;
};

}  // namespace ember
