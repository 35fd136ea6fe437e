/*
 * Draws one chat line into whichever elements the row's layout has, and keeps its age current.
 * SetUI writes the picture, name and text, then hands the send time to KeepAge, which stores it
 * for ShowAge and the ticking routine. The routine reads the stored time on each turn, so a row
 * filled again goes on with its new line. Click and hold actions are set apart from SetUI, and
 * setting one replaces the row's earlier action on that event.
 */
#include "screens/chat/UIChattingMessageSlot.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/chat/ChatLines.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"

namespace ember {

REGISTER_COMPONENT(UIChattingMessageSlot);

namespace {

using vantel::ChatType;

constexpr TextId MINUTES_AGO_TEXT{12154};
constexpr TextId HOURS_AGO_TEXT{12155};
constexpr TextId DAYS_AGO_TEXT{12156};
constexpr TextId JUST_NOW_TEXT{21931};
// Korean time is nine hours ahead of UTC, so 21:00 there is 12:00 UTC.
constexpr TimeSpan KST_OFFSET = TimeSpan::FromHours(9);
/// An age is told in whole minutes at the finest, so a second's lag is never seen.
constexpr double AGE_TICK_SECONDS = 1;

/// Lines that a player wrote carry the writer's picture; system and notice lines keep what the row had.
bool HasSenderPicture(ChatType type) {
    switch (type) {
        case ChatType::Server:
        case ChatType::Whisper:
        case ChatType::Guild:
        case ChatType::World:
        case ChatType::PVPServer:
        case ChatType::PVPGuild:
        case ChatType::HelpServer:
        case ChatType::HelpGuild:
        case ChatType::ShockTroop:
        case ChatType::HelpShockTroop:
            return true;
        // A chat type that is not listed falls here and leaves the row's picture untouched, so a
        // new player-written type has to be added above.
        default:
            return false;
    }
}

template <class Control>
void Replace(Control& event, const Component* owner, std::function<void()> action) {
    // The earlier action goes first, or a reused row would also run the one of the line it showed
    // before. An empty action therefore just clears the event. Only subscriptions made under this
    // owner are dropped.
    event.UnsubscribeAll(owner);
    if (action) {
        event.Subscribe(owner, [action = std::move(action)] { action(); });
    }
}

}  // namespace

void UIChattingMessageSlot::Bind(Bindings& b) {
    // Each element is bound as optional, so its reference can be empty afterwards and has to be
    // tested before use.
    b.Optional("_textLevel", _textLevel);
    b.Optional("_textNickname", _textNickname);
    b.Optional("_goProfileView", _goProfileView);
    b.Optional("_textMessageTime", _textMessageTime);
    b.Optional("_textMessage", _textMessage);
    b.Optional("_imageProfile", _imageProfile);
    b.Optional("_buttonHelp", _buttonHelp);
    b.Optional("_imageTransLineObj", _imageTransLineObj);
    b.Optional("_imageTransLine", _imageTransLine);
    b.Optional("_textTransMessage", _textTransMessage);
    b.Optional("_messageWrap", _messageWrap);
    b.Optional("_holdBtn", _holdBtn);
}

UIChattingMessageSlot& UIChattingMessageSlot::SetActive(bool active) {
    Component::SetActive(active);
    return *this;
}

namespace {

void SetTextOf(const Ref<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

void SetActiveOf(const Ref<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

}  // namespace

UIChattingMessageSlot& UIChattingMessageSlot::SetTextLevel(std::string_view text) {
    SetTextOf(_textLevel, text);
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetTextNickname(std::string_view text) {
    SetTextOf(_textNickname, text);
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetTextMessage(std::string_view text) {
    SetTextOf(_textMessage, text);
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetTextTime(std::string_view text) {
    SetTextOf(_textMessageTime, text);
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetTextTansMessage(std::string_view text) {
    SetTextOf(_textTransMessage, text);
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetTextTimeByIsoTime(std::string_view time) {
    // A time that cannot be parsed gives an empty text. The time is not stored, so a running age
    // routine writes over this text at its next tick.
    const std::optional<DateTime> sent = DateTime::TryParse(time);
    return SetTextTime(sent ? GameExtensions::ToSimpleChatTime(*sent) : std::string{});
}

UIChattingMessageSlot& UIChattingMessageSlot::SetImageProfile(std::string_view sprite) {
    if (_imageProfile) {
        ResourceManager::SetSprite(_imageProfile, ResourceType::ATLAS_PUBLIC, sprite);
    }
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetActiveProfileView(bool active) {
    SetActiveOf(_goProfileView, active);
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetActiveTextTansMessage(bool active) {
    if (_textTransMessage) {
        _textTransMessage->SetActive(active);
    }
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetOnClickHelp(std::function<void()> action) {
    if (_buttonHelp) {
        Replace(_buttonHelp->clicked, this, std::move(action));
    }
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetOnHoldChatBox(std::function<void()> action) {
    if (_holdBtn) {
        Replace(_holdBtn->OnHolding, this, std::move(action));
    }
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetOnPointUpChatBox(std::function<void()> action) {
    if (_holdBtn) {
        Replace(_holdBtn->OnPointerUpEvent, this, std::move(action));
    }
    return *this;
}

UIChattingMessageSlot& UIChattingMessageSlot::SetActiveTransMessageLine(bool active, float size) {
    SetActiveOf(_imageTransLineObj, active);
    // The size counts only when the line is switched on, and the line's own height is kept. Hiding
    // with a size of 0 thus leaves the last width in place.
    if (active && _imageTransLine) {
        _imageTransLine->SetSizeDelta({size, _imageTransLine->SizeDelta().y});
    }
    return *this;
}

float UIChattingMessageSlot::GetActiveTransMessageLineSize() {
    const LayoutGroup* group = _messageWrap ? _messageWrap->GetNode().GetComponent<LayoutGroup>() : nullptr;
    if (!group) {
        return 0;
    }
    // The layout is rebuilt first, as the width would otherwise still be that of the text shown
    // before.
    _messageWrap->RebuildLayout();
    // For example, a box 300 wide with a padding of 12 on the left and 8 on the right gives 280.
    const float width = _messageWrap->Width() - group->Padding().left - group->Padding().right;
    if (_imageTransLine) {
        _imageTransLine->SetSizeDelta({width, _imageTransLine->SizeDelta().y});
    }
    return width;
}

std::string UIChattingMessageSlot::AgeText(DateTime sentUtc, DateTime nowUtc) {
    const TimeSpan age = nowUtc - sentUtc;
    // The largest unit is tested first and the rest is dropped: 26 hours reads as 1 day, and 90
    // minutes as 1 hour.
    if (age.Days() >= 1) {
        return Localization::Dev(DAYS_AGO_TEXT, age.Days());
    }
    if (age.Hours() >= 1) {
        return Localization::Dev(HOURS_AGO_TEXT, age.Hours());
    }
    // Catches 45 seconds, which is 0 whole minutes, and also a negative age, when the sender's
    // clock runs ahead of the server's.
    if (age.Minutes() < 1) {
        return Localization::Dev(JUST_NOW_TEXT);
    }
    return Localization::Dev(MINUTES_AGO_TEXT, age.Minutes());
}

UIChattingMessageSlot& UIChattingMessageSlot::SetUI(const vantel::ChatDto& message) {
    // Tested by type because a reused row keeps its sprite until another is set.
    if (HasSenderPicture(message.chatType)) {
        SetImageProfile(CommonUI::GetPromotionIcon(message.avatarId));
    }
    // The level is emptied so that a reused row does not show the level of an earlier line.
    SetTextLevel("")
        .SetTextNickname(ChatLines::GetName(message))
        .SetTextMessage(ChatLines::GetFullMsg(message))
        .SetActiveProfileView(true);
    KeepAge(message.sendTimeIsoString);
    return *this;
}

void UIChattingMessageSlot::KeepAge(std::string_view sendTime) {
    // Copied into the row's own string, since the routine reads it long after the caller's view
    // may be gone.
    sendTimeIsoString = sendTime;
    ShowAge();
}

void UIChattingMessageSlot::OnEnable() {
    // A row that has not been given a line yet has no time, and there is no age to draw or to keep
    // running.
    if (!sendTimeIsoString.empty()) {
        ShowAge();
    }
}

void UIChattingMessageSlot::ShowAge() {
    SetTextTime(AgeText(sendTimeIsoString));
    // The text is written even on a hidden row, but the routine starts only where the row is
    // active and has a time text. For a row filled while hidden, OnEnable starts it later.
    // Restarting through the one slot keeps a refilled row from running two routines side by side.
    if (_textMessageTime && GetNode().ActiveInHierarchy()) {
        RestartRoutine(ageRoutine, AgeAsTimePasses());
    }
}

Routine UIChattingMessageSlot::AgeAsTimePasses() {
    // Has no end of its own: it runs until it is restarted or stopped from outside. ShowAge has
    // already written the first age, so the loop waits before it writes.
    while (true) {
        co_await WaitSecondsRealtime(AGE_TICK_SECONDS);
        SetTextTime(AgeText(sendTimeIsoString));
    }
}

/// The send time is written by the sender's client: a line whose time cannot be read is shown without an age.
std::string UIChattingMessageSlot::AgeText(std::string_view sendTimeIsoString) {
    const std::optional<DateTime> sent = DateTime::TryParse(sendTimeIsoString);
    if (!sent) {
        return {};
    }
    // The server's clock is given in Korean time and the send time is taken as UTC, so the offset
    // comes off first. Without it a line sent just now would read as nine hours old.
    const DateTime now = (TimeManager::ServerTimeKstNow() - KST_OFFSET).WithKind(DateTimeKind::Utc);
    return AgeText(sent->WithKind(DateTimeKind::Utc), now);
}

}  // namespace ember
