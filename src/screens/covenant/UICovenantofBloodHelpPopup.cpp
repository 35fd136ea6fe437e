/*
 * Offers two chat channels for a help call and sends the one the player confirms. `AsyncOpen` asks
 * the server which channels were used today and fills `_helpStates`, which `CanAsk` reads on each
 * channel click. A permitted click goes through a confirm popup to `AsyncSend`, which posts the
 * chat message, closes the view and then reports the call to the server. The map is emptied after
 * a successful post, so another call needs a new `AsyncOpen` first.
 */
#include "screens/covenant/UICovenantofBloodHelpPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/arena/ArenaSharing.h"
#include "sdk/web/Unanswered.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

constexpr TextId ALREADY_ASKED_TEXT{947105};
constexpr TextId NO_GUILD_TEXT{12088};
constexpr TextId ASKED_TEXT{947106};
constexpr TextId NOT_ASKED_TEXT{947149};
constexpr TextId CONFIRM_TEXT{947107};
constexpr TextId SERVER_CHAT_TEXT{11797};
constexpr TextId GUILD_CHAT_TEXT{11799};
constexpr TextId CONTENTS_TEXT{12268};
constexpr TextId REFUSED_TEXT{11375};

constexpr int SUCCESS_CODE = 0;
// Fills the guild argument of a server-chat call, which belongs to no guild.
constexpr int NO_GUILD = -1;

CovenantCalls& Covenants() {
    return QXVantelManager::Instance().Of<CovenantCalls>();
}

}  // namespace

REGISTER_COMPONENT(UICovenantofBloodHelpPopup);

void UICovenantofBloodHelpPopup::Bind(Bindings& b) {
    b("_textGuild", _textGuild);
    b("_buttonGuild", _buttonGuild);
    b("_buttonServer", _buttonServer);
    b("_buttonClose", _buttonClose);
}

void UICovenantofBloodHelpPopup::Open(int opponentCharacterId) {
    (void)AsyncOpen(opponentCharacterId);
}

Task<> UICovenantofBloodHelpPopup::AsyncOpen(int opponentCharacterId) {
    _opponentCharacterId = opponentCharacterId;
    Init();
    // The lock is a local of the coroutine, so it lasts across the `co_await` and ends on the
    // refused path as well as the normal one.
    const InputLock lock(true);
    // Emptied before the request, so the answers for an earlier opponent or day cannot be used
    // while this one is pending or after it is refused.
    _helpStates.clear();
    const vantel::ResponseCovenantofBloodHelpCheck answer = co_await vantel::RefusedWhenUnanswered(
        Covenants().AsyncCovenantofBloodHelpCheck(opponentCharacterId));
    if (answer.successCode != SUCCESS_CODE) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    for (const vantel::CovenantofBloodHelpUnitDto& record : answer.records) {
        // The first record for a channel wins: if 11 came as false and then again as true, the map
        // would keep false.
        _helpStates.try_emplace(record.chatType, record.isHelpedToday);
    }
    _textGuild->SetText(ArenaSharing::GuildLabel());
    // Shown only after states and label are in place; a refused first opening leaves the view
    // hidden.
    GetNode().SetActive(true);
}

void UICovenantofBloodHelpPopup::Init() {
    // `AsyncOpen` runs for every opening and every reload, while the handlers and the next-day
    // action are to be registered once.
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UICovenantofBloodHelpPopup::Close);
    _buttonServer->SetOnClick(this, &UICovenantofBloodHelpPopup::OnClickServer);
    _buttonGuild->SetOnClick(this, &UICovenantofBloodHelpPopup::OnClickGuild);
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this,
                                                &UICovenantofBloodHelpPopup::OnNewDay);
}

/// Only the server knows the new day's calls: the open view loads them again, as a fresh opening would.
void UICovenantofBloodHelpPopup::OnNewDay() {
    // A hidden view needs no reload, since its next opening asks the server anyway.
    if (ActiveInHierarchy()) {
        (void)AsyncOpen(_opponentCharacterId);
    }
}

void UICovenantofBloodHelpPopup::Close() {
    GetNode().SetActive(false);
}

// A channel can be used only if the server listed it and marked it as not yet used. With 11 as
// false and 12 as true, the server chat is allowed and the guild chat is not; a channel missing
// from the map is refused too.
bool UICovenantofBloodHelpPopup::CanAsk(int chatType) const {
    const auto state = _helpStates.find(chatType);
    return state != _helpStates.end() && !state->second;
}

void UICovenantofBloodHelpPopup::OnClickServer() {
    if (!CanAsk(HELP_SERVER)) {
        UINoticeManager::ShowDefaultNotice(ALREADY_ASKED_TEXT);
        return;
    }
    ConfirmAndSend(HELP_SERVER);
}

void UICovenantofBloodHelpPopup::OnClickGuild() {
    // Tested before `CanAsk`, so a player without a guild is told that instead of being told that
    // the call was already made.
    if (!QXVantelManager::Instance().HasGuild()) {
        UINoticeManager::ShowDefaultNotice(NO_GUILD_TEXT);
        return;
    }
    if (!CanAsk(HELP_GUILD)) {
        UINoticeManager::ShowDefaultNotice(ALREADY_ASKED_TEXT);
        return;
    }
    ConfirmAndSend(HELP_GUILD);
}

// Nothing is sent here. The channel is captured by value because the answer comes after this
// method has returned, and only the left button leads to `AsyncSend`.
void UICovenantofBloodHelpPopup::ConfirmAndSend(int chatType) {
    const TextId chatName = chatType == HELP_SERVER ? SERVER_CHAT_TEXT : GUILD_CHAT_TEXT;
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_TEXT, Localization::Dev(chatName)), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, chatType] { (void)AsyncSend(chatType); })});
}

// The employer named is the one the player's own covenant holds, which the detail showed.
Task<bool> UICovenantofBloodHelpPopup::PostCall(int chatType) {
    const std::optional<vantel::ResponseGetCovenant>& mine = Covenants().MyCovenant();
    // Without a covenant of the player's own, an empty unit stands in for the employer.
    const vantel::CovenantUnitDto host = mine ? mine->host : vantel::CovenantUnitDto{};
    const std::string user = User().Account().GetUserName();
    const std::string content = Localization::Dev(CONTENTS_TEXT);
    if (chatType == HELP_SERVER) {
        return ChatSender::SendHelpServerMessage(user, host.nickname, content, host.characterId,
                                                 ContentsLockType::COVENANTO_OF_BLOOD, NO_GUILD);
    }
    return ChatSender::SendHelpGuildMessage(user, host.nickname, content, host.characterId,
                                            ContentsLockType::COVENANTO_OF_BLOOD,
                                            QXVantelManager::Instance().GuildId(), "");
}

// Only a call that the chat took is told as sent and reported, which spends the day's call there.
Task<> UICovenantofBloodHelpPopup::AsyncSend(int chatType) {
    const InputLock lock(true);
    // On failure the view stays open with its states untouched, so the player can try the same
    // channel again.
    if (!co_await PostCall(chatType)) {
        UINoticeManager::ShowDefaultNotice(NOT_ASKED_TEXT);
        co_return;
    }
    UINoticeManager::ShowDefaultNotice(ASKED_TEXT);
    Close();
    // Until the next load `CanAsk` refuses both channels, so the call just made cannot be repeated
    // from old states while the report is on its way.
    _helpStates.clear();
    co_await Covenants().AsyncCovenantofBloodHelp(_opponentCharacterId, chatType);
}

}  // namespace ember
