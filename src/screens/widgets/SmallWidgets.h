#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIReuseScrollView;
class UITabButton;
enum class CustomColorType;

/// A line of stat wording, which flashes when the stat changes.
class UIDefaultStatSlot : public Component {
public:
    /// The effect's name, with capitals, as the collection screens have it.
    static constexpr const char* FX_NAME = "UI_Fx_Rectangle";

    void SetUI(std::string_view text);
    void ShowFx();

    void Bind(Bindings& b) override;

private:
    Ref<Text> StatText;
    Ref<Node> flash;
};

/// A slot with a glow that can be switched on and off; calls chain.
class UIGlowSlot : public Component {
public:
    UIGlowSlot& SetActiveGlow(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goGlow;
};

/// A tab named by a Roman numeral.
class UITabBtnTypeA : public Component {
public:
    using ClickHandler = std::function<void(UITabBtnTypeA&)>;

    void SetUI(int tabNumber, bool isClicked, ClickHandler onTabBtnClick);
    void SetBtnTextColor(CustomColorType type);
    void OnTabBtnClick();

    int TabNumber() const { return tabNumber; }
    void SetTabNumber(int number) { tabNumber = number; }

    void Bind(Bindings& b) override;

private:
    Ref<UITabButton> TabBtn;
    Ref<Text> TabText;
    int tabNumber = 0;
    ClickHandler onTabBtnClick;
};

/// An invitation window that nothing opens; it only closes.
class UIFiendInvitePanel : public UIManagedPanel {
public:
    void OnClickInvite();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    Ref<UIReuseScrollView> _reuseScrollViewReward;
    Ref<Button> _buttonInvite;
    Ref<Button> _buttonClose;
    bool _isOnceInit = false;
};

}  // namespace ember
