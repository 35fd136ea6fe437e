/*
 * Keeps one chat line on the main screen up to date and opens the chat window from it. New lines
 * come through the OnGetMessageRecent subscription into SetUI, while a repeating job asks
 * PhotonChatManager for an update once the chat has a state. SetUI, the repeating job and the
 * click all pass CanUseChatting first, and only the click tells the player why it is refused. The
 * shown line and the read mark together decide whether a whisper lights the red dot.
 */
#include "screens/chat/UIChatMiniPanel.h"

#include <algorithm>

#include "core/scene/Routines.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatLines.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "player/models/chat/PhotonChatManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/chat/ChatVisibility.h"
#include "screens/chat/UIChattingMessageSlot.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "session/QXVantelManager.h"
#include "session/chat/Community.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;

constexpr TextId LEVEL_TOO_LOW_TEXT{11809};
constexpr TextId SERVICE_OFF_TEXT{11808};

/// The line with its words cut to the mini chat's length. The game's own words with tags in them are left
/// whole, as a cut could end inside a tag; a player's are drawn as typed, so a cut is safe.
ChatDto Shortened(ChatDto line) {
    // The line is taken by value, so only this copy is cut; SetUI keeps the whole line as the one
    // shown.
    const int limit = CommonGame::MAX_MINI_CHATVIEW_LENGTH();
    const bool mayHoldTags =
        !vantel::IsUserChatType(line.chatType) && line.msg.find('<') != std::string::npos;
    // Both conditions must hold to spare a line: a system line without a '<' is cut like a
    // player's.
    if (!mayHoldTags) {
        line.msg = Utf16Shortened(line.msg, limit);
    }
    return line;
}

}  // namespace

REGISTER_COMPONENT(UIChatMiniPanel);

void UIChatMiniPanel::Bind(Bindings& b) {
    SingletonObject::Bind(b);
    b("_messageSlot", _messageSlot);
    b("_redDot", _redDot);
    b.Handler("OnClickOpenDetail", &UIChatMiniPanel::OnClickOpenDetail);
}

void UIChatMiniPanel::OnStart() {
    _chatPanelType = ChatPanelType::Lobby;
    // Subscribed before the wait begins, so a line that arrives while the chat is still getting
    // ready is not missed.
    PhotonChatManager::Instance().OnGetMessageRecent.Subscribe(this, &UIChatMiniPanel::OnRecentLine);
    StartRoutine(StartWhenChatIsReady());
}

Routine UIChatMiniPanel::StartWhenChatIsReady() {
    // The chat's limits come with the shared data, which the chat takes once the player reaches chat.
    co_await WaitUntil([] { return PhotonChatManager::Instance().ChatState() != ChatConnectState::None; });
    UIChatDetailPanel::Instance().ChargeMessageAmount();
    UIChatDetailPanel::Instance().RemoveWarningStack();
    // The interval from the shared data has a floor of 10 seconds: a value of 3, or a missing one
    // read as 0, gives 10, while 30 stays 30.
    const float every = std::max(CommonGame::ChatConst().chatUpdateInterval, MIN_UPDATE_SECONDS);
    // On the panel's own node, so that a main screen built again does not add a second job.
    GameExtensions::InvokeRepeating(*this, &UIChatMiniPanel::UpdateMiniChattingMessage, FIRST_UPDATE_SECONDS,
                                    every, true);
}

void UIChatMiniPanel::UpdateMiniChattingMessage() {
    // Asked without a notice, since this runs on a timer and would otherwise repeat the refusal to
    // the player.
    if (!CanUseChatting(false)) {
        return;
    }
    [[maybe_unused]] const Task<> updating = PhotonChatManager::Instance().UpdateMiniChattingMessage();
}

bool UIChatMiniPanel::CanUseChatting(bool needAlert) {
    const int minimum = *CommonGame::MIN_LEVEL_FOR_CHATTING;
    // The minimum itself is enough: with a minimum of 10, level 9 is refused and level 10 passes.
    // The level is tested before the service, so a player who fails both sees only the level
    // notice.
    if (UserInfoManager::Instance().Character().GetUserLevel() < minimum) {
        if (needAlert) {
            UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_TOO_LOW_TEXT, minimum));
        }
        return false;
    }
    if (!PhotonChatManager::Instance().IsChattingSystemService()) {
        if (needAlert) {
            UINoticeManager::ShowDefaultNotice(SERVICE_OFF_TEXT);
        }
        return false;
    }
    return true;
}

void UIChatMiniPanel::SetUI(const std::optional<ChatDto>& line) {
    // An empty, refused or filtered line leaves the earlier line and the dot as they are.
    if (!line || !CanUseChatting(false) || !IsShownToPlayer(*line)) {
        return;
    }
    _messageSlot->SetTextMessage(ChatLines::GetMinimizeMsg(Shortened(*line)));
    shownLine = line;
    // With the window open the line counts as read at once, and the return keeps the dot from
    // being lit.
    if (UIChatDetailPanel::Instance().IsOpen()) {
        MarkReadUntil(line->SendTime());
        return;
    }
    // The window's close and the repeating refresh show the newest line again, which may be read already.
    if (!ChatLines::IsFromMe(*line) && line->chatType == ChatType::Whisper && !IsRead(*line)) {
        SetActiveRedDot(true);
    }
}

void UIChatMiniPanel::DropLineNoLongerShown() {
    if (shownLine && !IsShownToPlayer(*shownLine)) {
        // The stored line goes together with its text, so that a later click does not move the
        // read mark to a line the player no longer sees. The mark and the red dot stay as they
        // were.
        shownLine.reset();
        _messageSlot->SetTextMessage("");
    }
}

void UIChatMiniPanel::MarkReadUntil(DateTime sent) {
    // The mark only moves forward: at 12:05, a line sent at 12:00 leaves it at 12:05.
    readUntil = readUntil ? std::max(*readUntil, sent) : sent;
}

bool UIChatMiniPanel::IsRead(const ChatDto& line) const {
    // Before the first mark nothing is read. A line sent exactly at the mark is read, so showing
    // the same whisper again does not light the dot again.
    return readUntil && line.SendTime() <= *readUntil;
}

void UIChatMiniPanel::OnClickOpenDetail() {
    if (!CanUseChatting(true)) {
        return;
    }
    // Marked before the window opens, so that a redraw of the same line finds it read already.
    if (shownLine) {
        MarkReadUntil(shownLine->SendTime());
    }
    PhotonChatManager& chat = PhotonChatManager::Instance();
    chat.TryConnect([] {});
    // Captures nothing and looks the manager up when it runs, so it does not depend on this panel
    // still being there when the window closes.
    auto disconnect = [] { PhotonChatManager::Instance().TryDisconnect([] {}); };
    // From the lobby the window goes on the panel stack and gets its close action there. Any other
    // type opens the window directly with that type, and the close handler is set on it
    // afterwards. Both ways end in a disconnect, the counterpart of the connect above.
    if (_chatPanelType == ChatPanelType::Lobby) {
        PushPanel<UIChatDetailPanel>({}, {.onClose = disconnect});
    } else {
        UIChatDetailPanel& window = UIChatDetailPanel::Instance();
        window.Open(_chatPanelType);
        window.SetCloseHandler(disconnect);
    }
    SetActiveRedDot(false);
}

void UIChatMiniPanel::SetActive(bool active) {
    GetNode().SetActive(active);
}

void UIChatMiniPanel::SetActiveRedDot(bool active) {
    _redDot->SetActive(active);
}

bool UIChatMiniPanel::IsRedDotShown() const {
    return _redDot->ActiveSelf();
}

}  // namespace ember
