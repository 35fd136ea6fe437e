#pragma once

#include <string>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UITabButton;

/// One row of the awakening chances: a grade and its chance, or an effect and the range it rolls in.
class VIewBeastDemonAwakeningChanceSlot : public Component {
public:
    void SetUI(int grade, float rate);
    void SetEffectUI(const std::string& name, const std::string& value);

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageGrade;
    Ref<Text> _textStat;
    Ref<Text> _textRate;
};

/// The chances of each grade of an awakened ability, and, by element, the range of each effect it can roll
/// from the lowest grade to the highest.
class UIBeastDemonAwakeningChancePopup : public UIManagedPanel {
public:
    enum class TabType {
        Fire = 0,
        Earth = 1,
        Water = 2,
        Wind = 3
    };

    /// Always on the fire tab.
    void Open();
    void SetUI() { OnTabBtnClick(static_cast<int>(TabType::Fire)); }
    void OnTabBtnClick(int index);
    void RefreshUI();

    TabType CurTabType() const { return _curTabType; }

    void Bind(Bindings& b) override;

private:
    std::string RangeText(size_t effect) const;

    std::vector<Ref<VIewBeastDemonAwakeningChanceSlot>> _gradeChanceSlots;
    std::vector<Ref<VIewBeastDemonAwakeningChanceSlot>> _effectSlots;
    std::vector<Ref<UITabButton>> _uITabButtons;

    TabType _curTabType = TabType::Fire;
};

}  // namespace ember
