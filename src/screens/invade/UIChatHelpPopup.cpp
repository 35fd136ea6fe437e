/*
 * Lets the host of a raid call the guild or the shock troop for help from two buttons. Each button
 * hands Ask the raid's cache and one HelpChannel, a record of the texts, checks and send function
 * by which the two channels differ, so the flow itself is written once. Ask refuses or opens a
 * confirmation, whose confirm click starts SendAndAsk: it posts the chat message, closes the
 * popup, tells the backend and marks the cache. Open has to come first, since it stores the cache
 * and wires the clicks.
 */
#include "screens/invade/UIChatHelpPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/invade/Invade.h"
#include "player/rules/account/AccountRules.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "tables/shared/ChatType.h"
#include "tables/types/ContentsLockType.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::InvadeMyStatusCache;

constexpr TextId GUILD_TEXT{11799};
constexpr TextId SHOCK_TROOP_TEXT{13311};
constexpr TextId NO_GUILD_TEXT{12088};
constexpr TextId NO_SHOCK_TROOP_TEXT{13791};
constexpr TextId ALREADY_ASKED_TEXT{12308};
constexpr TextId ASKED_TEXT{12309};
constexpr TextId NOT_ASKED_TEXT{947149};
constexpr TextId ASK_CONFIRM_TEXT{12310};
constexpr TextId CONTENT_NAME_TEXT{21617};

/// Who is asked, and how the request is sent and marked.
struct HelpChannel {
    TextId name;
    TextId notMemberText;
    vantel::ChatType chatType;
    // Evaluated at each call, so joining or leaving shows at the next DrawLabels or tap.
    bool (*isMember)();
    // isAsked and markAsked have to name the same channel's flag, or a sent request would not
    // block the next one.
    bool (InvadeMyStatusCache::*isAsked)() const;
    void (InvadeMyStatusCache::*markAsked)(bool);
    Task<bool> (*send)(const InvadeMyStatusCache&);
};

std::string UserName() {
    return UserInfoManager::Instance().Account().GetUserName();
}

// The guild id is read when the message goes out, not when the popup opened.
Task<bool> SendToGuild(const InvadeMyStatusCache& invade) {
    const vantel::DemonTownInvadeProfileDto& invader = invade.InvaderCharacterProfile();
    return ChatSender::SendHelpGuildMessage(
        UserName(), invader.nickname, Localization::Dev(CONTENT_NAME_TEXT), invader.characterId,
        ContentsLockType::DEMONTOWN_INVADE, QXVantelManager::Instance().GuildId(), invade.InvadeUuid());
}

Task<bool> SendToShockTroop(const InvadeMyStatusCache& invade) {
    const vantel::DemonTownInvadeProfileDto& invader = invade.InvaderCharacterProfile();
    return ChatSender::SendHelpShockTroopMessage(
        UserName(), invader.nickname, Localization::Dev(CONTENT_NAME_TEXT), invader.characterId,
        ContentsLockType::DEMONTOWN_INVADE, QXVantelManager::Instance().ShockTroopId(), invade.InvadeUuid());
}

// The confirm click passes on a pointer to this record, and SendAndAsk uses it after its awaits;
// that works because the record has static storage.
const HelpChannel GUILD{GUILD_TEXT,
                        NO_GUILD_TEXT,
                        vantel::ChatType::HelpGuild,
                        [] { return QXVantelManager::Instance().HasGuild(); },
                        &InvadeMyStatusCache::IsHelpRequestToGuildHelp,
                        &InvadeMyStatusCache::UpdateGuildHelp,
                        SendToGuild};
const HelpChannel SHOCK_TROOP{SHOCK_TROOP_TEXT,
                              NO_SHOCK_TROOP_TEXT,
                              vantel::ChatType::HelpShockTroop,
                              [] { return QXVantelManager::Instance().HasShockTroop(); },
                              &InvadeMyStatusCache::IsHelpRequestToShockTroopHelp,
                              &InvadeMyStatusCache::UpdateShocktroopHelp,
                              SendToShockTroop};

/// White while the player belongs to the channel, grey while not.
std::string LabelOf(TextId name, bool isMember) {
    // A channel named Guild gives "<color=grey>Guild</color>" for a player who is not in one.
    return Format("<color={0}>{1}</color>", isMember ? "white" : "grey", Localization::Dev(name));
}

/// The chat message goes out first: only a call that the chat took is told as sent and asked of the backend,
/// and a refused backend call leaves the request unmarked, to be asked again.
Task<> SendAndAsk(Ref<UIChatHelpPopup> popup, std::shared_ptr<InvadeMyStatusCache> cache,
                  const HelpChannel* channel) {
    // Held until the coroutine ends, so it spans both the chat call and the backend call.
    const InputLock lock(true);
    if (!co_await channel->send(*cache)) {
        UINoticeManager::ShowDefaultNotice(NOT_ASKED_TEXT);
        co_return;
    }
    UINoticeManager::ShowDefaultNotice(ASKED_TEXT);
    // The popup may have gone while the chat call was awaited, so the reference is tested. The
    // cache needs no such test, because this coroutine holds a shared pointer to it.
    if (popup) {
        popup->Close();
    }
    // The backend is told the channel by the number of its chat type.
    const vantel::ResponseBase answer = co_await Player::Invade::AsyncDemonTownInvadeHelp(
        cache->InvadeUuid(), static_cast<int>(channel->chatType));
    if (answer.IsSuccess()) {
        ((*cache).*(channel->markAsked))(true);
    }
}

/// Refused without a guild or troop, or when already asked; otherwise confirmed, sent and marked.
void Ask(Ref<UIChatHelpPopup> popup, std::shared_ptr<InvadeMyStatusCache> cache, const HelpChannel& channel) {
    // The checks below read the cache, so a missing or empty one has to end the call here, without
    // a notice.
    if (!cache || !cache->HasData()) {
        return;
    }
    if (!channel.isMember()) {
        UINoticeManager::ShowDefaultNotice(channel.notMemberText);
        return;
    }
    if (((*cache).*(channel.isAsked))()) {
        UINoticeManager::ShowDefaultNotice(ALREADY_ASKED_TEXT);
        return;
    }
    // The lambda copies the popup reference and the shared cache, so a confirmation given after
    // Open took another raid still asks for the raid that was tapped.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(ASK_CONFIRM_TEXT, Localization::Dev(channel.name)), BtnType::TWO_BTN,
        {.onLeftClick = [popup, cache, channel = &channel] { (void)SendAndAsk(popup, cache, channel); }});
}

}  // namespace

REGISTER_COMPONENT(UIChatHelpPopup);

void UIChatHelpPopup::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textGuild", _textGuild);
    b("_textShockTroop", _textShockTroop);
    b("_buttonGuild", _buttonGuild);
    b("_buttonShockTroop", _buttonShockTroop);
    b("_buttonClose", _buttonClose);
}

// The node is shown last, once the clicks are wired and the labels match the player's present
// membership.
void UIChatHelpPopup::Open(std::shared_ptr<Player::InvadeMyStatusCache> cache) {
    _cache = std::move(cache);
    Init();
    DrawLabels();
    SetActive(true);
}

void UIChatHelpPopup::DrawLabels() {
    _textGuild->SetText(LabelOf(GUILD_TEXT, GUILD.isMember()));
    _textShockTroop->SetText(LabelOf(SHOCK_TROOP_TEXT, SHOCK_TROOP.isMember()));
}

void UIChatHelpPopup::Close() {
    SetActive(false);
}

void UIChatHelpPopup::Init() {
    // Open runs at every showing, but the click handlers are set only at the first.
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UIChatHelpPopup::Close);
    _buttonGuild->SetOnClick(this, &UIChatHelpPopup::OnClickGuildHelp);
    _buttonShockTroop->SetOnClick(this, &UIChatHelpPopup::OnClickShockTroopHelp);
}

void UIChatHelpPopup::OnClickGuildHelp() {
    Ask(this, _cache, GUILD);
}

void UIChatHelpPopup::OnClickShockTroopHelp() {
    Ask(this, _cache, SHOCK_TROOP);
}

}  // namespace ember
