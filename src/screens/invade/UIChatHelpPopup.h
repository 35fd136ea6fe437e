#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "player/models/invade/InvadeCaches.h"

namespace ember {

class Button;
class Text;

/// The host's call for help with a raid, to the guild or to the shock troop, once each. A view inside the
/// invasion status popup, shown and hidden with its node.
class UIChatHelpPopup : public Component {
public:
    void Open(std::shared_ptr<Player::InvadeMyStatusCache> cache);
    void Close();
    /// The labels grey out for a channel that the player is not in, as they stand now.
    void DrawLabels();

    void OnClickGuildHelp();
    void OnClickShockTroopHelp();

    void Bind(Bindings& b) override;

private:
    void Init();

    Ref<Text> _textGuild;
    Ref<Text> _textShockTroop;
    Ref<Button> _buttonGuild;
    Ref<Button> _buttonShockTroop;
    Ref<Button> _buttonClose;

    bool _init = false;
    std::shared_ptr<Player::InvadeMyStatusCache> _cache;
};

}  // namespace ember
