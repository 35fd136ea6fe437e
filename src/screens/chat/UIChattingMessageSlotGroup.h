#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember {

class Button;
class Node;
class Text;
class UIChattingMessageSlot;

/// One line of the chat window, in the look of its kind: another player's, the player's own, a system line
/// or a call for help. It offers to whisper to, block or look at the sender, translates another's words
/// once for the run, and copies a player's line while it is held.
class UIChattingMessageSlotGroup : public Component {
public:
    void SetUI(const std::optional<vantel::ChatDto>& line, bool needDate);
    Task<> TranslateText(vantel::ChatDto line);
    void SetActive(bool active);
    static bool CanCopyChatDto(const vantel::ChatDto& line);

    /// Set by the list before each fill; run once a translation has changed the row's height.
    std::function<void()> reSizeCallBack;
    const std::optional<vantel::ChatDto>& TargetChatDto() const { return targetChatDto; }
    UIChattingMessageSlot* TargetMessageSlot() const { return targetMessageSlot; }

    /// Translations, as drawn, by the line's key, for the run.
    static std::map<std::string, std::string>& translateChatData();
    static std::map<std::string, float>& translateChatLineSize();

    void Bind(Bindings& b) override;

private:
    UIChattingMessageSlot& SlotOf(vantel::ChatDto::PrefabMessageType type) const;
    void ShowDate(const vantel::ChatDto& line, bool needDate);
    void WireTranslation(const vantel::ChatDto& line);
    void WireCopy(const vantel::ChatDto& line);
    void WireHelp(const vantel::ChatDto& line);
    void OnClickWhisper();
    void OnClickBlock();
    void OnClickUserInfo();
    void OnClickRow();
    void OnClickTranslate();
    static void CopyLine(const vantel::ChatDto& line);
    void ShowTranslation(const vantel::ChatDto& line);

    Ref<UIChattingMessageSlot> _otherMessageSlot;
    Ref<UIChattingMessageSlot> _myMessageSlot;
    Ref<UIChattingMessageSlot> _systemMessageSlot;
    Ref<UIChattingMessageSlot> _helpMessageSlot;
    Ref<Node> _infoBox;
    Ref<Node> _translateButton;
    Ref<Node> _dateLine;
    Ref<Text> _dateText;
    Ref<Node> _wrap;

    std::optional<vantel::ChatDto> targetChatDto;
    UIChattingMessageSlot* targetMessageSlot = nullptr;
    vantel::ChatDto::PrefabMessageType targetType = vantel::ChatDto::PrefabMessageType::SystemMessage;
};

}  // namespace ember
