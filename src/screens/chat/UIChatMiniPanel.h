#pragma once

#include <optional>

#include "core/singletons/SingletonObject.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "screens/chat/UIChatDetailPanel.h"

namespace ember {

class UIChattingMessageSlot;

/// The one chat line on the main screen: the newest line the player reads, a red dot for an unread whisper,
/// and the way into the chat window, which connects the chat while it is open.
class UIChatMiniPanel : public SingletonObject<UIChatMiniPanel> {
public:
    /// Also the handler of the newest line that arrives.
    void SetUI(const std::optional<vantel::ChatDto>& line);
    /// Takes away the line shown when the chat switches now hide it, as a fresh start would not show it.
    void DropLineNoLongerShown();
    static bool CanUseChatting(bool needAlert);
    void OnClickOpenDetail();
    void SetActive(bool active);
    void SetActiveRedDot(bool active);
    void SetChatPanelType(ChatPanelType type) { _chatPanelType = type; }
    bool IsRedDotShown() const;

    void Bind(Bindings& b) override;

private:
    static constexpr float FIRST_UPDATE_SECONDS = 60;
    static constexpr float MIN_UPDATE_SECONDS = 10;

    void OnStart() override;
    Routine StartWhenChatIsReady();
    void OnRecentLine(const vantel::ChatDto& line) { SetUI(line); }
    static void UpdateMiniChattingMessage();
    /// Opening the window reads every line up to the one shown here, and the window reads those that come
    /// while it is open.
    void MarkReadUntil(DateTime sent);
    bool IsRead(const vantel::ChatDto& line) const;

    Ref<UIChattingMessageSlot> _messageSlot;
    Ref<Node> _redDot;
    ChatPanelType _chatPanelType = ChatPanelType::Lobby;
    std::optional<vantel::ChatDto> shownLine;
    std::optional<DateTime> readUntil;
};

}  // namespace ember
