#pragma once

#include <functional>
#include <string>

#include "ui/panels/UIStateFollower.h"

namespace ember {

class Button;
class Text;

/// The chooser of a fight's share: to the guild's chat or to the server's.
class ViewChatSelectPopUp : public UIStateFollower {
public:
    ViewChatSelectPopUp& SetTextGuild(const std::string& text);
    ViewChatSelectPopUp& SetOnClickGuild(std::function<void()> action);
    ViewChatSelectPopUp& SetOnClickServer(std::function<void()> action);
    ViewChatSelectPopUp& SetOnClickClose(std::function<void()> action);
    ViewChatSelectPopUp& SetActive(bool active);

    void Bind(Bindings& b) override;

protected:
    /// The guild's choice greys or lights as the player leaves or joins a guild.
    void Redraw() override;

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

/// Asks first; `onShared` runs once the server has taken the line. A fight shared there already is refused.
void ShareToServer(bool isShared, Fight fight, std::function<void()> onShared);
/// The same for the guild's chat, which a player without a guild cannot reach.
void ShareToGuild(bool isShared, Fight fight, std::function<void()> onShared);

/// A record row's share to one chat: once shared there, the row keeps its mark and hides its chooser.
template <class Row>
void ShareRow(Row& row, bool toGuild, Fight fight) {
    const Ref<Row> slot(&row);
    const auto onShared = [slot, toGuild] {
        if (slot) {
            slot->ChatSelectPopUp().SetActive(false);
            (toGuild ? slot->IsGuildSharing : slot->IsServerSharing) = true;
        }
    };
    if (toGuild) {
        ShareToGuild(row.IsGuildSharing, std::move(fight), onShared);
    } else {
        ShareToServer(row.IsServerSharing, std::move(fight), onShared);
    }
}

/// Fills a record row's chooser afresh: nothing shared yet, hidden until the row's share button shows it.
template <class Row>
void PrepareChooser(Row& row, std::function<void()> onGuild, std::function<void()> onServer) {
    row.IsServerSharing = false;
    row.IsGuildSharing = false;
    const Ref<Row> slot(&row);
    row.ChatSelectPopUp()
        .SetActive(false)
        .SetTextGuild(GuildLabel())
        .SetOnClickGuild(std::move(onGuild))
        .SetOnClickServer(std::move(onServer))
        .SetOnClickClose([slot] { slot->ChatSelectPopUp().SetActive(false); });
    row.SetOnClickSharing([slot] { slot->ChatSelectPopUp().SetActive(true); });
}

}  // namespace ember::ArenaSharing
