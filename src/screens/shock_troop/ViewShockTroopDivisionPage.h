#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;

/// The division of one storage entry among the members: the reward, the units still unassigned, a row
/// per member, the even split, the reset and the send. It shows only what it is given.
class ViewShockTroopDivisionPage : public Component {
public:
    ViewShockTroopDivisionPage& SetActive(bool active);
    ViewShockTroopDivisionPage& SetTextItemName(const std::string& text);
    ViewShockTroopDivisionPage& SetTextRemainAmount(const std::string& text);
    /// Without an action the button only loses its earlier one.
    ViewShockTroopDivisionPage& SetOnClickDivision(std::function<void()> action);

    UIItemSlot& SelectUIItemSlot() const { return *_selectUIItemSlot; }
    UIButton& UIButtonDivision() const { return *_uIButtonDivision; }
    Button& ButtonDivisionAll() const { return *_buttonDivisionAll; }
    Button& ButtonInit() const { return *_buttonInit; }
    UIReuseScrollView& UserListView() const { return *_userListView; }

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> _selectUIItemSlot;
    Ref<Text> _textItemName;
    Ref<Text> _textRemainAmount;
    Ref<Button> _buttonDivision;
    Ref<UIButton> _uIButtonDivision;
    Ref<Button> _buttonDivisionAll;
    Ref<Button> _buttonInit;
    Ref<UIReuseScrollView> _userListView;
};

}  // namespace ember
