/*
 * Shares the result of the fight that has just ended to the server's or the guild's chat. Each
 * click builds the fight's data afresh and hands it to ArenaSharing with a callback that marks the
 * chat as used and closes the popup. The marks are static, so they outlast the popup until
 * ClearSharing resets them.
 */
#include "screens/arena/UIpvpSharingPopup.h"

#include "battle/GameManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/arena/ArenaSharing.h"

namespace ember {
namespace {

/// The player's own side attacked; the winner is whoever the fight's end named.
ArenaSharing::Fight FightJustEnded() {
    GameManager& game = GameManager::Instance();
    const std::string attacker = game.UserData().Account().GetUserName();
    const std::string defender = game.EnemyData().Account().GetUserName();
    // Any state other than USER_WIN names the defender as the winner.
    const bool isWon = game.CurPVPState() == PVPState::USER_WIN;
    return {.attacker = attacker, .defender = defender, .winner = isWon ? attacker : defender};
}

}  // namespace

REGISTER_COMPONENT(UIpvpSharingPopup);

void UIpvpSharingPopup::Bind(Bindings& b) {
    b("_textGuild", _textGuild);
    b("_buttonGuild", _buttonGuild);
    b("_buttonServer", _buttonServer);
    b("_buttonClose", _buttonClose);
}

void UIpvpSharingPopup::ClearSharing() {
    IsServerSharing = false;
    IsGuildSharing = false;
}

void UIpvpSharingPopup::Open() {
    Init();
    SetUI();
    GetNode().SetActive(true);
}

void UIpvpSharingPopup::Close() {
    GetNode().SetActive(false);
}

void UIpvpSharingPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UIpvpSharingPopup::Close);
    _buttonGuild->SetOnClick(this, &UIpvpSharingPopup::OnClickGuildSharing);
    _buttonServer->SetOnClick(this, &UIpvpSharingPopup::OnClickServerSharing);
}

void UIpvpSharingPopup::SetUI() {
    _textGuild->SetText(ArenaSharing::GuildLabel());
}

void UIpvpSharingPopup::OnClickServerSharing() {
    // The mark is set even if the popup has gone by the time the callback runs; only closing needs
    // the popup, hence the check on the captured Ref.
    ArenaSharing::ShareToServer(IsServerSharing, FightJustEnded(), [popup = Ref(this)] {
        IsServerSharing = true;
        if (popup) {
            popup->Close();
        }
    });
}

void UIpvpSharingPopup::OnClickGuildSharing() {
    ArenaSharing::ShareToGuild(IsGuildSharing, FightJustEnded(), [popup = Ref(this)] {
        IsGuildSharing = true;
        if (popup) {
            popup->Close();
        }
    });
}

}  // namespace ember
