#pragma once

#include "ui/panels/UIStateFollower.h"

namespace ember {

class Button;
class Text;

/// The share of the fight that has just ended, to the server's chat or the guild's, inside a result popup.
/// Each chat takes the result once; a result popup clears both marks when it shows a new result.
class UIpvpSharingPopup : public UIStateFollower {
public:
    static inline bool IsServerSharing = false;
    static inline bool IsGuildSharing = false;

    /// A new result may be shared again to both chats.
    static void ClearSharing();

    void Open();
    void Close();
    void SetUI();
    void OnClickServerSharing();
    void OnClickGuildSharing();

    void Bind(Bindings& b) override;

protected:
    /// The guild's choice greys or lights as the player leaves or joins a guild.
    void Redraw() override { SetUI(); }

private:
    void Init();

    Ref<Text> _textGuild;
    Ref<Button> _buttonGuild;
    Ref<Button> _buttonServer;
    Ref<Button> _buttonClose;
    bool _init = false;
};

}  // namespace ember
