/*
 * Carries a fight's share from the chooser's buttons to the guild's or the server's chat. A share
 * passes the checks that can refuse it, then a confirm popup, and only then is the line posted.
 * Both chats take the same path and differ in the chat's name, the posting function and the guild
 * id. The caller's callback runs only after a successful post, so a refused or cancelled share can
 * be tried again.
 */
#include "screens/arena/ArenaSharing.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

REGISTER_COMPONENT(ViewChatSelectPopUp);

void ViewChatSelectPopUp::Bind(Bindings& b) {
    b("_textGuild", _textGuild);
    b("_buttonGuild", _buttonGuild);
    b("_buttonServer", _buttonServer);
    b("_buttonClose", _buttonClose);
}

// Only the label follows the guild; the button's action stays, and sharing checks for a guild
// again at the tap.
void ViewChatSelectPopUp::Redraw() {
    SetTextGuild(ArenaSharing::GuildLabel());
}

ViewChatSelectPopUp& ViewChatSelectPopUp::SetTextGuild(const std::string& text) {
    _textGuild->SetText(text);
    return *this;
}

ViewChatSelectPopUp& ViewChatSelectPopUp::SetOnClickGuild(std::function<void()> action) {
    // The action is replaced rather than added, so a refilled row does not also share the fight it
    // showed before. The same holds for the other two buttons.
    _buttonGuild->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewChatSelectPopUp& ViewChatSelectPopUp::SetOnClickServer(std::function<void()> action) {
    _buttonServer->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewChatSelectPopUp& ViewChatSelectPopUp::SetOnClickClose(std::function<void()> action) {
    _buttonClose->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewChatSelectPopUp& ViewChatSelectPopUp::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember

namespace ember::ArenaSharing {
namespace {

constexpr TextId ALREADY_SHARED_TEXT{12223};
constexpr TextId NO_GUILD_TEXT{12088};
constexpr TextId CONFIRM_TEXT{12267};
constexpr TextId SHARED_TEXT{12232};
constexpr TextId NOT_SHARED_TEXT{940190};
constexpr TextId SERVER_CHAT_TEXT{11797};
constexpr TextId GUILD_CHAT_TEXT{11799};
// Fills the guild id that both posting functions take when the line goes to the server's chat.
constexpr int NO_GUILD = -1;
constexpr const char* LABEL_FORMAT = "<color={0}>{1}</color>";
constexpr const char* GUILD_COLOR = "#4BE070";
constexpr const char* NO_GUILD_COLOR = "grey";

bool HasGuild() {
    return QXVantelManager::Instance().HasGuild();
}

using Post = Task<bool> (*)(const std::string&, const std::string&, const std::string&, int);

/// Only a line that the server took reads as shared and marks the chat as done for this fight.
Task<> PostAndTell(Post post, int guildId, Fight fight, std::function<void()> onShared) {
    // Until the server has answered the fight counts as not shared: a second tap must not post it again.
    const InputLock lock(true);
    // The fight and the callback are the coroutine's own copies, as the popup that started it may
    // be gone by the time the answer arrives.
    const bool isPosted = co_await post(fight.attacker, fight.defender, fight.winner, guildId);
    if (!isPosted) {
        UINoticeManager::ShowDefaultNotice(NOT_SHARED_TEXT);
        co_return;
    }
    UINoticeManager::ShowDefaultNotice(SHARED_TEXT);
    // The callback is optional, and an empty one must not be called.
    if (onShared) {
        onShared();
    }
}

void ConfirmAndPost(bool isShared, TextId chatName, Post post, int guildId, Fight fight,
                    std::function<void()> onShared) {
    // The mark is the one passed in at the tap, so a fight already shared is refused before the
    // player is asked anything.
    if (isShared) {
        UINoticeManager::ShowDefaultNotice(ALREADY_SHARED_TEXT);
        return;
    }
    // The chat's name is localized first and then set into the localized question.
    const std::string message = Localization::Dev(CONFIRM_TEXT, Localization::Dev(chatName));
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN,
        {.onLeftClick = [post, guildId, fight = std::move(fight), onShared = std::move(onShared)] {
            [[maybe_unused]] const Task<> posting = PostAndTell(post, guildId, fight, onShared);
        }});
}

}  // namespace

// The colour sits in the text as a tag, so the label has to be built again when the guild changes:
// without one it is "<color=grey>", the name and "</color>".
std::string GuildLabel() {
    return Format(LABEL_FORMAT, HasGuild() ? GUILD_COLOR : NO_GUILD_COLOR,
                  Localization::Dev(GUILD_CHAT_TEXT));
}

void ShareToServer(bool isShared, Fight fight, std::function<void()> onShared) {
    ConfirmAndPost(isShared, SERVER_CHAT_TEXT, &ChatSender::SendPVPServerMessage, NO_GUILD, std::move(fight),
                   std::move(onShared));
}

void ShareToGuild(bool isShared, Fight fight, std::function<void()> onShared) {
    // This comes before the check for an earlier share, so a player without a guild is told about
    // the guild even when the fight was already shared there.
    if (!HasGuild()) {
        UINoticeManager::ShowDefaultNotice(NO_GUILD_TEXT);
        return;
    }
    // The guild id is read at the tap and kept through the confirm popup.
    ConfirmAndPost(isShared, GUILD_CHAT_TEXT, &ChatSender::SendPVPGuildMessage,
                   QXVantelManager::Instance().GuildId(), std::move(fight), std::move(onShared));
}

}  // namespace ember::ArenaSharing
