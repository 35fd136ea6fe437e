#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIItemSlot;
class UIReuseScrollView;

/// One prize of the chances list: the red gems and the chance of winning them.
class ViewLuckyPigInfoSlot : public Component {
public:
    ViewLuckyPigInfoSlot& SetItemNameText(std::string_view text);
    ViewLuckyPigInfoSlot& SetItemSlot(const std::string& sprite, int count);
    ViewLuckyPigInfoSlot& SetPercentText(std::string_view text);

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> itemSlot;
    Ref<Text> itemNameText;
    Ref<Text> percentText;
};

/// The prizes that the lucky pig's machine pays at one level, each with its chance.
class UILuckyPigInfoPopup : public UIManagedPanel {
public:
    void SetUI(int pigLevel);

    void Bind(Bindings& b) override;

private:
    void Init();
    void OnUpdateSlot(int index, ViewLuckyPigInfoSlot& slot);

    Ref<Text> _headerText;
    Ref<Button> _closeBtn;
    Ref<UIReuseScrollView> _uIReuseScrollView;
    bool initFlag = false;
    int pigLevel = 0;
    std::vector<float> RewardRedgemRate;
    std::vector<int> RewardRedgemAmount;
};

}  // namespace ember
