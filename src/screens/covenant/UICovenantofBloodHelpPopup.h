#pragma once

#include <map>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;

/// A held player's call for help against the employer, once a day on the server's chat and once on the
/// guild's. A view inside the covenant detail, not a panel of its own.
class UICovenantofBloodHelpPopup : public Component {
public:
    static constexpr int HELP_SERVER = 11;
    static constexpr int HELP_GUILD = 12;

    void Open(int opponentCharacterId);
    Task<> AsyncOpen(int opponentCharacterId);
    void Close();
    void OnClickServer();
    void OnClickGuild();

    const std::map<int, bool>& HelpStates() const { return _helpStates; }

    void Bind(Bindings& b) override;

private:
    void Init();
    void OnNewDay();
    /// The channel is offered for a call today.
    bool CanAsk(int chatType) const;
    void ConfirmAndSend(int chatType);
    static Task<bool> PostCall(int chatType);
    Task<> AsyncSend(int chatType);

    Ref<Text> _textGuild;
    Ref<Button> _buttonGuild;
    Ref<Button> _buttonServer;
    Ref<Button> _buttonClose;

    int _opponentCharacterId = 0;
    std::map<int, bool> _helpStates;
    bool _init = false;
};

}  // namespace ember
