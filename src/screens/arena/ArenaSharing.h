#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;

/// The chooser of a fight's share: to the guild's chat or to the server's.
class ViewChatSelectPopUp : public Component {
public:
    ViewChatSelectPopUp& SetTextGuild(const std::string& text);
    ViewChatSelectPopUp& SetOnClickGuild(std::function<void()> action);
    ViewChatSelectPopUp& SetOnClickServer(std::function<void()> action);
    ViewChatSelectPopUp& SetOnClickClose(std::function<void()> action);
    ViewChatSelectPopUp& SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textGuild;
    Ref<Button> _buttonGuild;
    Ref<Button> _buttonServer;
    Ref<Button> _buttonClose;
};

}  // namespace ember

// How a fight between players is shared to chat, once to each chat. The player's name goes first.

namespace ember::ArenaSharing {

struct Fight {
    std::string attacker;
    std::string defender;
    std::string winner;
};

/// The guild button's label, grey for a player without a guild.
std::string GuildLabel();

/// Asks first; `onShared` runs once the line is posted. A fight shared there already is refused.
void ShareToServer(bool isShared, Fight fight, std::function<void()> onShared);
/// The same for the guild's chat, which a player without a guild cannot reach.
void ShareToGuild(bool isShared, Fight fight, std::function<void()> onShared);

}  // namespace ember::ArenaSharing
