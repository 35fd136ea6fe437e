/*
 * Lets the player change the nickname in two steps: a check of the name and then a confirmed
 * change. CheckUserName applies the local rules and asks the server, and its success sets
 * _isCheck, without which OnConfirmBtnClick goes no further. Editing the field or a failed call
 * clears that flag again. ShowCost decides in _isFree whether the change uses a free one or a
 * ticket, and both the confirmation and the booking in AfterChange rely on it.
 */
#include "screens/nickname/UIChangeNicknamePopup.h"

#include <regex>

#include "core/input/InputManager.h"
#include "core/names/BannedWordManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/UIGamePanel.h"
#include "sdk/util/VantelUtil.h"
#include "session/QXVantelManager.h"
#include "session/nickname/NicknameCalls.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t TICKET_ITEM_ID = 20161;
// Both limits are allowed lengths, counted in UTF-16 units, so a character outside the basic plane
// counts as two.
constexpr int MIN_LENGTH = 2;
constexpr int MAX_LENGTH = 12;

constexpr TextId DESC_TEXT{10572};
constexpr TextId EMPTY_NAME_TEXT{10702};
constexpr TextId BAD_LENGTH_TEXT{9504};
constexpr TextId BAD_CHARACTERS_TEXT{9908};
constexpr TextId UNUSABLE_NAME_TEXT{10098};
constexpr TextId NAME_FREE_TEXT{15805};
constexpr TextId NAME_TAKEN_TEXT{9986};
constexpr TextId CALL_FAILED_TEXT{10080};
constexpr TextId NOT_CHECKED_TEXT{15807};
constexpr TextId CONFIRM_TEXT{10386};
constexpr TextId CHANGED_TEXT{15806};

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

NicknameCalls& Calls() {
    return QXVantelManager::Instance().Of<NicknameCalls>();
}

/// The free changes that the server grants, and how many of them are used.
struct FreeChanges {
    int limit = 0;
    int used = 0;

    // Without server data both numbers are 0, so nothing is left and the change costs a ticket.
    int Left() const { return limit - used; }
};

FreeChanges ReadFreeChanges() {
    const auto& data = QXVantelManager::Instance().ServerData();
    return data ? FreeChanges{data->freeNicknameChangeLimit, data->freeNicknameChangeCount} : FreeChanges{};
}

/// Counts a free change on the client's copy, never past the limit.
void CountFreeChange() {
    // This is a copy, so the new count takes effect only when it is handed back through
    // SetServerData.
    std::optional<vantel::ServerDataWrapper> data = QXVantelManager::Instance().ServerData();
    if (!data) {
        return;
    }
    // With a limit of 3, a count of 2 becomes 3 and a count of 3 stays there, so Left() does not
    // fall below zero through this.
    data->freeNicknameChangeCount =
        std::min(data->freeNicknameChangeCount + 1, data->freeNicknameChangeLimit);
    QXVantelManager::Instance().SetServerData(std::move(data));
}

std::string LettersAndDigitsOf(std::string_view input) {
    std::string kept;
    size_t position = 0;
    while (position < input.size()) {
        // Reads whole code points and moves position past each, so a letter of several bytes is
        // kept or dropped as one.
        const char32_t codePoint = NextCodePoint(input, position);
        if (IsLetterOrDigit(codePoint)) {
            AppendCodePoint(kept, codePoint);
        }
    }
    return kept;
}

bool IsOnlyDigits(std::string_view text) {
    static const std::regex DIGITS("\\d");
    // Takes out the digits and trims the rest, so "12 34" counts as only digits, and so does an
    // empty text. "a12" leaves "a" and does not.
    return Trim(std::regex_replace(std::string(text), DIGITS, "")).empty();
}

}  // namespace

REGISTER_COMPONENT(UIChangeNicknamePopup);

void UIChangeNicknamePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("DescText", DescText);
    b("NicknameField", NicknameField);
    b("_buttonCheck", _buttonCheck);
    b("_buttonChange", _buttonChange);
    b("_goFreeText", _goFreeText);
    b("_goCostImage", _goCostImage);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_imageCharacter", _imageCharacter);
    b("_buttonClose", _buttonClose);
    b.Handler("ValidateInput", &UIChangeNicknamePopup::ValidateInput);
    b.Handler("CheckUserName", &UIChangeNicknamePopup::CheckUserName);
    b.Handler("OnConfirmBtnClick", &UIChangeNicknamePopup::OnConfirmBtnClick);
}

void UIChangeNicknamePopup::OnOpen() {
    DescText->SetText(Localization::Dev(DESC_TEXT));
    SetUI();
}

void UIChangeNicknamePopup::SetUI() {
    // Each opening starts with an empty field and no passed check.
    _isCheck = false;
    NicknameField->SetTextWithoutNotify("");
    Redraw();
}

void UIChangeNicknamePopup::Redraw() {
    const std::string portrait = CommonUI::GetPromotionIcon(Player().Character().GetAppearanceType());
    ResourceManager::SetSprite(_imageCharacter, ResourceType::ATLAS_PUBLIC, portrait);
    ShowCost();
}

void UIChangeNicknamePopup::ShowCost() {
    const FreeChanges free = ReadFreeChanges();
    // Kept for later: the ticket check and AfterChange both go by what was shown to the player
    // here.
    _isFree = free.Left() > 0;
    _goFreeText->SetActive(_isFree);
    _goCostImage->SetActive(!_isFree);
    if (_isFree) {
        // The free changes left out of all granted: a limit of 3 with 1 used reads "2/3".
        _textCost->SetText(Format("{0}/{1}", free.Left(), free.limit));
    } else {
        CommonUI::SetCostImage(_imageCost, TICKET_ITEM_ID);
        // This is the number of tickets that the player holds; the change itself takes one.
        _textCost->SetText(Player().Items().GetItemCount(TICKET_ITEM_ID).ToString());
    }
}

void UIChangeNicknamePopup::ValidateInput(const std::string& input) {
    // Written back without notification, so that the corrected text does not set off another round
    // of input handling. The change is reported by the direct call below.
    NicknameField->SetTextWithoutNotify(LettersAndDigitsOf(input));
    OnInputFieldChanged();
}

void UIChangeNicknamePopup::OnInputFieldChanged() {
    // A check holds only for the text that was checked, so any edit makes a new one necessary.
    _isCheck = false;
}

bool UIChangeNicknamePopup::CanUseName(std::string_view text) {
    // Every rule is asked, even after one has failed.
    const bool isUsable = BannedWordManager::Instance().IsUsableName(text);
    const bool isOnlyDigits = IsOnlyDigits(text);
    return isUsable && !isOnlyDigits;
}

// The rules run in turn and the first to fail shows its notice and ends the check. Only a name
// that passes them all is sent to the server.
void UIChangeNicknamePopup::CheckUserName() {
    const std::string name = NicknameField->GetText();
    if (name.empty()) {
        UINoticeManager::ShowDefaultNotice(EMPTY_NAME_TEXT);
        return;
    }
    const int length = Utf16Length(name);
    if (length < MIN_LENGTH || length > MAX_LENGTH) {
        UINoticeManager::ShowDefaultNotice(BAD_LENGTH_TEXT);
        return;
    }
    if (!vantel::VantelUtil::CheckNicknameCondition(vantel::RegexCondition::All, name)) {
        UINoticeManager::ShowDefaultNotice(BAD_CHARACTERS_TEXT);
        return;
    }
    if (!CanUseName(name)) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return;
    }
    AsyncCheckUserName(name);
}

// Takes the name by value, because the coroutine outlives the caller's string while it waits for
// the reply.
Task<> UIChangeNicknamePopup::AsyncCheckUserName(std::string name) {
    try {
        // Held across the co_await until the try block ends, and released before a catch clause
        // runs.
        const InputLock lock(true);
        const vantel::ResponseBase reply = co_await Calls().CheckNicknameAsync(name);
        _isCheck = reply.IsSuccess();
        UINoticeManager::ShowDefaultNotice(_isCheck ? NAME_FREE_TEXT : NAME_TAKEN_TEXT);
    } catch (const OperationCanceled&) {
        // Cancellation is passed on and not treated as a failed call, so no notice is shown for
        // it.
        throw;
    } catch (const std::exception&) {
        _isCheck = false;
        UINoticeManager::ShowDefaultNotice(CALL_FAILED_TEXT);
    }
}

void UIChangeNicknamePopup::OnConfirmBtnClick() {
    if (!_isCheck) {
        UINoticeManager::ShowDefaultNotice(NOT_CHECKED_TEXT);
        return;
    }
    const std::string name = NicknameField->GetText();
    // The local rules are asked once more on the text now in the field, before anything is paid.
    if (!CanUseName(name)) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return;
    }
    // Tickets are counted only when no free change is left.
    if (!_isFree && !Player().Items().CheckItemEnough(TICKET_ITEM_ID, 1)) {
        CommonUI::ShowLackOfResourceNotice(TICKET_ITEM_ID, /*isAuto=*/false);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_TEXT, name), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIChangeNicknamePopup::ChangeUserName)});
}

void UIChangeNicknamePopup::ChangeUserName() {
    AsyncChangeUserName(NicknameField->GetText());
}

Task<> UIChangeNicknamePopup::AsyncChangeUserName(std::string name) {
    // Declared outside the try block so that the result is handled after the input lock is gone.
    bool isChanged = false;
    try {
        const InputLock lock(true);
        const vantel::ResponseBase reply = co_await Calls().ChangeNicknameAsync(name);
        isChanged = reply.IsSuccess();
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception&) {
        _isCheck = false;
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(CALL_FAILED_TEXT), BtnType::ONE_BTN);
        co_return;
    }

    if (!isChanged) {
        // The name was refused although the check had passed, so it has to be checked again before
        // another attempt.
        _isCheck = false;
        UINoticeManager::ShowDefaultNotice(NAME_TAKEN_TEXT);
        co_return;
    }
    AfterChange(name);
}

// Books a change that the server has accepted. Payment and name are both set before the save, so
// that the saved data holds the two together.
void UIChangeNicknamePopup::AfterChange(const std::string& name) {
    UINoticeManager::ShowDefaultNotice(CHANGED_TEXT);
    if (_isFree) {
        CountFreeChange();
    } else {
        Player().Items().UseItem(TICKET_ITEM_ID, 1, LogSourceType::change_nickname);
    }
    Player().Account().SetUserName(name);
    // The game panel may not be there, and then there is no status bar to refresh.
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->SetTopStatusBar();
    }
    {
        const InputLock lock(false);
        Player().CloudSave().SaveDataAllToServer();
    }
    // Closes the popup last, after the block above has released its lock.
    OnBackBtnClick();
}

}  // namespace ember
