#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember {

class Button;
class Image;
class Node;
class RectTransform;
class Text;
class UIButton;

/// One chat line: picture, name, level, text, age and room for a translation. Each layout has only some of
/// the elements, so every setter skips what its layout lacks; each returns the row to chain calls.
class UIChattingMessageSlot : public Component {
public:
    UIChattingMessageSlot& SetActive(bool active);
    UIChattingMessageSlot& SetTextLevel(std::string_view text);
    UIChattingMessageSlot& SetTextNickname(std::string_view text);
    UIChattingMessageSlot& SetTextMessage(std::string_view text);
    UIChattingMessageSlot& SetTextTime(std::string_view text);
    UIChattingMessageSlot& SetTextTansMessage(std::string_view text);
    UIChattingMessageSlot& SetTextTimeByIsoTime(std::string_view time);
    UIChattingMessageSlot& SetImageProfile(std::string_view sprite);
    UIChattingMessageSlot& SetActiveProfileView(bool active);
    UIChattingMessageSlot& SetActiveTextTansMessage(bool active);
    UIChattingMessageSlot& SetOnClickHelp(std::function<void()> action);
    UIChattingMessageSlot& SetOnHoldChatBox(std::function<void()> action);
    UIChattingMessageSlot& SetOnPointUpChatBox(std::function<void()> action);
    UIChattingMessageSlot& SetActiveTransMessageLine(bool active, float size);
    /// The width inside the message box, which the separator line takes too. 0 without a laid-out box.
    float GetActiveTransMessageLineSize();
    UIChattingMessageSlot& SetUI(const vantel::ChatDto& message);

    /// How long ago a line was sent, in its largest whole unit; under a minute, or in the future, "just now".
    static std::string AgeText(DateTime sentUtc, DateTime nowUtc);

    void Bind(Bindings& b) override;

protected:
    void OnEnable() override;

private:
    static std::string AgeText(std::string_view sendTimeIsoString);
    /// A line's age grows while it shows: it is written again as time passes, and as the row shows again.
    void KeepAge(std::string_view sendTime);
    void ShowAge();
    Routine AgeAsTimePasses();

    Ref<Text> _textLevel;
    Ref<Text> _textNickname;
    Ref<Node> _goProfileView;
    Ref<Text> _textMessageTime;
    Ref<Text> _textMessage;
    Ref<Image> _imageProfile;
    Ref<Button> _buttonHelp;
    Ref<Node> _imageTransLineObj;
    Ref<RectTransform> _imageTransLine;
    Ref<Text> _textTransMessage;
    Ref<RectTransform> _messageWrap;
    Ref<UIButton> _holdBtn;

    std::string sendTimeIsoString;
    RoutineSlot ageRoutine;
};

}  // namespace ember
