#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class TextInput;
class UIReuseScrollView;

/// The troop panel's face for a player without a troop: the name to search for, the troops found, and the
/// founding of one. It shows only what it is given.
class ViewShockTroopSelectPage : public Component {
public:
    ViewShockTroopSelectPage& SetActive(bool active);
    ViewShockTroopSelectPage& SetOnClickCreate(std::function<void()> action);
    ViewShockTroopSelectPage& SetOnClickSearch(std::function<void()> action);
    ViewShockTroopSelectPage& SetActiveEmpty(bool active);

    UIReuseScrollView& ShockTroopSearchItemListView() const { return *_shockTroopSearchItemListView; }
    TextInput& InputFieldShockTroopName() const { return *_inputFieldShockTroopName; }

    void Bind(Bindings& b) override;

private:
    Ref<Button> _buttonCreate;
    Ref<Button> _buttonSearch;
    Ref<Node> _goEmpty;
    Ref<UIReuseScrollView> _shockTroopSearchItemListView;
    Ref<TextInput> _inputFieldShockTroopName;
};

}  // namespace ember
