#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class TextInput;
class UIReuseScrollView;

/// The guild panel's face for a player without a guild: the name to search for, the guilds found, and the
/// founding of a guild. It shows only what it is given.
class ViewGuildSelectPage : public Component {
public:
    ViewGuildSelectPage& SetActive(bool active);
    ViewGuildSelectPage& SetOnClickCreate(std::function<void()> action);
    ViewGuildSelectPage& SetOnClickSearch(std::function<void()> action);
    ViewGuildSelectPage& SetActiveEmpty(bool active);

    UIReuseScrollView& GuildSearchItemListView() const { return *_guildSearchItemListView; }
    TextInput& InputFieldGuildName() const { return *_inputFieldGuildName; }

    void Bind(Bindings& b) override;

private:
    Ref<Button> _buttonCreate;
    Ref<Button> _buttonSearch;
    Ref<Node> _goEmpty;
    Ref<UIReuseScrollView> _guildSearchItemListView;
    Ref<TextInput> _inputFieldGuildName;
};

}  // namespace ember
