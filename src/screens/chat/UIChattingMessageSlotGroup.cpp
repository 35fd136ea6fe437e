/*
 * Shows one row of the chat window by choosing among four slot layouts and wiring the actions that
 * fit the line. SetUI fills the row and may be called again with another line, so targetChatDto,
 * targetType and targetMessageSlot describe just the line shown at the moment. Translations and
 * their separator widths lie in two static maps shared by all rows and keyed by
 * ChatLines::LineKey, so they outlast a refill. A translation ends after a wait, and TranslateText
 * therefore checks that the row still exists and still shows the same line before it draws.
 */
#include "screens/chat/UIChattingMessageSlotGroup.h"

#include "core/texts/Localization.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatLines.h"
#include "player/rules/chat/ChatBlockRules.h"
#include "screens/chat/UIChatDetailPanel.h"
#include "screens/chat/UIChattingMessageSlot.h"
#include "session/chat/RichTextTranslator.h"
#include "tables/wording/DurationTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;
using PrefabType = vantel::ChatDto::PrefabMessageType;

constexpr TextId BLOCK_CONFIRM_TEXT{11814};
constexpr TextId COPIED_TEXT{21907};
constexpr TextId TRANSLATION_REFUSED_TEXT{946126};
// Counted from zero, so this is the fourth parameter.
constexpr size_t INVADE_UUID_PARAMETER = 3;

bool IsHelpChatType(ChatType type) {
    return type == ChatType::HelpServer || type == ChatType::HelpGuild || type == ChatType::HelpShockTroop;
}

/// The fourth parameter of a help line, or none for a line with fewer.
std::string InvadeUuidOf(const ChatDto& line) {
    // For example, "a,b,c,d" gives "d", while "a,b,c" has no index 3 and gives an empty string.
    const std::vector<std::string> parameters = Split(line.paramStrings, ',');
    return parameters.size() > INVADE_UUID_PARAMETER ? parameters[INVADE_UUID_PARAMETER] : std::string{};
}

}  // namespace

REGISTER_COMPONENT(UIChattingMessageSlotGroup);

std::map<std::string, std::string>& UIChattingMessageSlotGroup::translateChatData() {
    // A function-local static: made on the first call and kept for the rest of the run. An entry
    // here also takes away the translate button, as the answer is already known.
    static std::map<std::string, std::string> translations;
    return translations;
}

std::map<std::string, float>& UIChattingMessageSlotGroup::translateChatLineSize() {
    // Kept apart from the texts because a width is known only once a row has drawn the line, which
    // can be much later than the translation arrives.
    static std::map<std::string, float> widths;
    return widths;
}

void UIChattingMessageSlotGroup::Bind(Bindings& b) {
    Component::Bind(b);
    b("_otherMessageSlot", _otherMessageSlot);
    b("_myMessageSlot", _myMessageSlot);
    b("_systemMessageSlot", _systemMessageSlot);
    b("_helpMessageSlot", _helpMessageSlot);
    b("_infoBox", _infoBox);
    b("_translateButton", _translateButton);
    b("_dateLine", _dateLine);
    b("_dateText", _dateText);
    b("_wrap", _wrap);
    b.Handler("OnClickWhisper", &UIChattingMessageSlotGroup::OnClickWhisper);
    b.Handler("OnClickBlock", &UIChattingMessageSlotGroup::OnClickBlock);
    b.Handler("OnClickUserInfo", &UIChattingMessageSlotGroup::OnClickUserInfo);
    b.Handler("OnClickRow", &UIChattingMessageSlotGroup::OnClickRow);
    b.Handler("OnClickTranslate", &UIChattingMessageSlotGroup::OnClickTranslate);
}

void UIChattingMessageSlotGroup::SetActive(bool active) {
    // Switches the wrapped content and not the row's own node, which stays as it is.
    _wrap->SetActive(active);
}

bool UIChattingMessageSlotGroup::CanCopyChatDto(const ChatDto& line) {
    return vantel::IsUserChatType(line.chatType);
}

UIChattingMessageSlot& UIChattingMessageSlotGroup::SlotOf(PrefabType type) const {
    switch (type) {
        case PrefabType::MyMessage:
            return *_myMessageSlot;
        case PrefabType::OtherMessage:
            return *_otherMessageSlot;
        case PrefabType::HelpMessage:
            return *_helpMessageSlot;
        case PrefabType::SystemMessage:
            break;
    }
    // System lines end here, and so would a value outside the enum, so a slot is returned in every
    // case.
    return *_systemMessageSlot;
}

void UIChattingMessageSlotGroup::SetUI(const std::optional<ChatDto>& line, bool needDate) {
    // Stored even when empty: the click handlers test it, and a translation that ends later sees
    // that its line is gone. The row's visible content is not changed in that case.
    targetChatDto = line;
    if (!line) {
        return;
    }
    ShowDate(*line, needDate);
    targetType = ChatLines::PrefabType(*line);
    // All four slots are set each time, so the slot of the row's former line is switched off as
    // the new one comes on.
    for (const PrefabType each : {PrefabType::MyMessage, PrefabType::OtherMessage, PrefabType::SystemMessage,
                                  PrefabType::HelpMessage}) {
        SlotOf(each).SetActive(each == targetType);
    }
    targetMessageSlot = &SlotOf(targetType);
    // A reused row could still have the box open for the line it showed before.
    _infoBox->SetActive(false);
    // The old actions are cleared before the wiring below; the other way round this would remove
    // the copy actions that WireTranslation sets.
    targetMessageSlot->SetOnHoldChatBox({}).SetOnPointUpChatBox({}).SetOnClickHelp({});
    WireTranslation(*line);
    // Hidden before the line is filled in and shown again only by ShowTranslation, so an
    // untranslated line does not show an earlier line's translation.
    targetMessageSlot->SetActiveTextTansMessage(false).SetActiveTransMessageLine(false, 0);
    // The player's own lines get the copy actions here, because WireTranslation offers nothing for
    // them.
    if (targetType == PrefabType::MyMessage) {
        WireCopy(*line);
    }
    WireHelp(*line);
    targetMessageSlot->SetUI(*line);
    // Comes after the text is set, since the separator is measured from the box that holds that
    // text.
    ShowTranslation(*line);
    SetActive(true);
}

void UIChattingMessageSlotGroup::ShowDate(const ChatDto& line, bool needDate) {
    _dateLine->SetActive(needDate);
    if (needDate) {
        _dateText->SetText(CommonUI::GetDayText(line.SendTime()));
    }
}

void UIChattingMessageSlotGroup::OnClickWhisper() {
    // A line of the player's own sets no whisper target and only closes the box.
    if (targetChatDto && !ChatLines::IsFromMe(*targetChatDto)) {
        UIChatDetailPanel& panel = UIChatDetailPanel::Instance();
        panel.ChangeInputFilterWithoutNotify(panel.WhisperFilterIndex());
        panel.SetWhisperNickname(targetChatDto->fromNickname);
    }
    _infoBox->SetActive(false);
}

void UIChattingMessageSlotGroup::OnClickBlock() {
    _infoBox->SetActive(false);
    if (!targetChatDto) {
        return;
    }
    // The id and the name are copied out, as the row may show another line by the time the player
    // confirms. The popup thus blocks the character it named.
    const int characterId = targetChatDto->fromCharacterId;
    const std::string nickname = targetChatDto->fromNickname;
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(BLOCK_CONFIRM_TEXT, nickname),
                                              BtnType::TWO_BTN, {.onLeftClick = [characterId, nickname] {
                                                  UserInfoManager::Instance().ChatBlocks().AddChatBlock(
                                                      characterId, nickname, true);
                                              }});
}

void UIChattingMessageSlotGroup::OnClickUserInfo() {
    _infoBox->SetActive(false);
    if (targetChatDto) {
        UIChatDetailPanel::Instance().OnClickUserInfo(targetChatDto->fromCharacterId,
                                                      targetChatDto->fromServerId);
    }
}

void UIChattingMessageSlotGroup::OnClickRow() {
    // The box opens only for the two layouts that can hold another player's line; a tap on an own
    // or system line does nothing.
    if (targetType == PrefabType::OtherMessage || targetType == PrefabType::HelpMessage) {
        _infoBox->SetActive(true);
    }
}

void UIChattingMessageSlotGroup::WireTranslation(const ChatDto& line) {
    // Offered for another player's line outside PVPServer, and only while no translation of it is
    // stored.
    const bool offered = targetType == PrefabType::OtherMessage && line.chatType != ChatType::PVPServer &&
                         !translateChatData().contains(ChatLines::LineKey(line));
    _translateButton->SetActive(offered);
    if (offered) {
        WireCopy(line);
    }
}

void UIChattingMessageSlotGroup::OnClickTranslate() {
    // Looked up again at the click, because another row may have stored the translation of the
    // same line since the button was shown.
    if (!targetChatDto || translateChatData().contains(ChatLines::LineKey(*targetChatDto))) {
        return;
    }
    // Hidden while the request runs, so that a second tap does not send it again. After a refusal
    // TranslateText brings it back through WireTranslation.
    _translateButton->SetActive(false);
    [[maybe_unused]] const Task<> translating = TranslateText(*targetChatDto);
}

void UIChattingMessageSlotGroup::WireCopy(const ChatDto& line) {
    // The line is captured by value, so a hold copies the line that was wired even if the row's
    // stored one changes. Letting go empties CopyDto, which allows the same line to be copied on
    // the next hold.
    targetMessageSlot->SetOnHoldChatBox([line] { CopyLine(line); }).SetOnPointUpChatBox([] {
        UIChatDetailPanel::Instance().CopyDto.reset();
    });
}

void UIChattingMessageSlotGroup::CopyLine(const ChatDto& line) {
    std::optional<ChatDto>& copied = UIChatDetailPanel::Instance().CopyDto;
    // CopyDto remembers the line of the current hold: as long as it has the same send time,
    // further calls leave early, and one hold gives one notice and one clipboard write.
    if (!CanCopyChatDto(line) || (copied && copied->sendTimeIsoString == line.sendTimeIsoString)) {
        return;
    }
    copied = line;
    UINoticeManager::ShowDefaultNotice(COPIED_TEXT);
    // The clipboard gets the bare message, without the name or other wording that the row may draw
    // around it.
    Device::Current().CopyToClipboard(line.msg);
}

void UIChattingMessageSlotGroup::WireHelp(const ChatDto& line) {
    if (!IsHelpChatType(line.chatType)) {
        return;
    }
    // A help line with any other lock keeps the empty action that SetUI set, so its button does
    // nothing.
    switch (line.ContentsLock()) {
        case ContentsLockType::COVENANTO_OF_BLOOD:
            targetMessageSlot->SetOnClickHelp([line] {
                UIChatDetailPanel::Instance().OnClickCovenantInfo(line.fromCharacterId, line.toCharacterId,
                                                                  line.chatType);
            });
            break;
        case ContentsLockType::DEMONTOWN_INVADE:
            // The parameters are split only at the click, from the captured copy of the line.
            targetMessageSlot->SetOnClickHelp([line] {
                UIChatDetailPanel::Instance().OnClickDemonTownInvade(line.fromCharacterId,
                                                                     InvadeUuidOf(line));
            });
            break;
        default:
            break;
    }
}

void UIChattingMessageSlotGroup::ShowTranslation(const ChatDto& line) {
    const std::string key = ChatLines::LineKey(line);
    const auto translated = translateChatData().find(key);
    if (translated == translateChatData().end()) {
        return;
    }
    // Measured while the row shows this line, so that a row refilled before the answer came sizes
    // the separator for its own words.
    auto width = translateChatLineSize().find(key);
    // Measured once for a line and then reused: the first row to draw the translation stores the
    // width, and later rows take it without another layout pass.
    if (width == translateChatLineSize().end()) {
        width =
            translateChatLineSize().emplace(key, targetMessageSlot->GetActiveTransMessageLineSize()).first;
    }
    targetMessageSlot->SetTextTansMessage(translated->second)
        .SetActiveTextTansMessage(true)
        .SetActiveTransMessageLine(true, width->second);
}

Task<> UIChattingMessageSlotGroup::TranslateText(ChatDto line) {
    // Taken before the first wait. The row can be destroyed while the translator works, and this
    // reference is what tells so afterwards.
    Ref<UIChattingMessageSlotGroup> self = this;
    std::optional<RichTextTranslator::RichTextTranslation> translation;
    try {
        translation = co_await RichTextTranslator::TranslateRichTextOrRefusal(line.msg);
    } catch (const Error&) {
        // A failed request is treated like a refusal: no text is stored, and the player gets the
        // same notice.
        translation.reset();
    }
    const bool refused = !translation || translation->refused;
    const std::string key = ChatLines::LineKey(line);
    if (!refused) {
        // The translator rebuilds the tags that it found, and a player's typed tags are words.
        translateChatData()[key] = ChatLines::DrawnWords(line, translation->text);
    }
    // The translation is stored above this test because the map does not belong to the row; even
    // if the row is gone, the next one to show the line finds it. Members of the row may be used
    // only below this point.
    if (!self) {
        co_return;
    }
    // Told even when the row has moved on to another line, since the player did ask for this
    // translation.
    if (refused) {
        UINoticeManager::ShowDefaultNotice(TRANSLATION_REFUSED_TEXT);
    }
    // If the row was asked about line A and now shows line B, B is left alone. A's stored
    // translation is drawn when a row is next filled with A.
    const bool stillShown = targetChatDto && ChatLines::LineKey(*targetChatDto) == key;
    if (!stillShown) {
        co_return;
    }
    if (refused) {
        // The player may ask again.
        WireTranslation(line);
        co_return;
    }
    ShowTranslation(line);
    // Runs after the translation is drawn, when the row may have grown. The callback is taken out
    // before it is called, so it runs once, and one that it sets anew is not lost.
    if (const std::function<void()> resize = std::exchange(reSizeCallBack, nullptr)) {
        resize();
    }
}

}  // namespace ember
