/*
 * Takes a hero's name through several gates before a character is created. The field drops
 * unsuitable characters while the player types, the confirm button applies the game's own name
 * rule and asks for a yes, and CheckUserName then tests length and the server's pattern before it
 * sends the request. Only a creation without an error reaches the caller's callback and closes the
 * popup; the other outcomes show a message and leave the popup open for another try.
 */
#include "screens/title/UIMakeNicknamePopup.h"

#include "core/input/InputManager.h"
#include "core/names/BannedWordManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/web/WebPages.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "sdk/util/VantelUtil.h"
#include "session/QXVantelManager.h"
#include "session/characters/CharacterCalls.h"
#include "tables/GameVariables.h"
#include "ui/controls/UIButton.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId DESCRIPTION_TEXT{10572};
constexpr TextId NOT_USABLE_TEXT{10098};
constexpr TextId CONFIRM_TEXT{10386};
constexpr TextId EMPTY_TEXT{10702};
constexpr TextId LENGTH_TEXT{9504};
constexpr TextId SERVER_RULE_TEXT{9908};
constexpr TextId NAME_TAKEN_TEXT{9986};
constexpr TextId CREATION_FAILED_TEXT{10080};

constexpr int MIN_NAME_LENGTH = 2;
constexpr int MAX_NAME_LENGTH = 12;
constexpr std::string_view SLEEPER_PAGE = "/returning-players";

void Tell(TextId message) {
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(message), BtnType::ONE_BTN);
}

// Collects whatever isn't a digit and looks at what is left after trimming. "2024" leaves nothing
// and counts as digits only, "a2024" leaves "a" and doesn't. An empty text also returns true, so
// CanUseName refuses it.
bool IsDigitsOnly(std::string_view text) {
    std::string rest;
    for (const char32_t point : ToCodePoints(text)) {
        if (!IsDigit(point)) {
            AppendCodePoint(rest, point);
        }
    }
    return Trim(rest).empty();
}

}  // namespace

REGISTER_COMPONENT(UIMakeNicknamePopup);

void UIMakeNicknamePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("DescText", DescText);
    b("NicknameField", NicknameField);
    b("StartBtn", StartBtn);
    b("_inputFieldServer", _inputFieldServer);
    b.Handler("OnConfirmBtnClick", &UIMakeNicknamePopup::OnConfirmBtnClick);
    b.Handler("OnSleeperUserBtnClick", &UIMakeNicknamePopup::OnSleeperUserBtnClick);
}

void UIMakeNicknamePopup::OnCreate() {
    NicknameField->changed.Subscribe(this, &UIMakeNicknamePopup::ValidateInput);
}

void UIMakeNicknamePopup::SetUI(std::string authKey, std::function<void(const std::string&)> start) {
    auth = std::move(authKey);
    onStart = std::move(start);
    // Clearing the field without a notification keeps ValidateInput from running on it.
    NicknameField->SetTextWithoutNotify("");
    // CanUseName asks this manager, so its word list is loaded before the player can confirm a
    // name.
    BannedWordManager::Instance().LoadBytesFile();
    DescText->SetText(DESCRIPTION_TEXT);
    _inputFieldServer->SetActive(false);
}

bool UIMakeNicknamePopup::CanUseName(std::string_view text) {
    return BannedWordManager::Instance().IsUsableName(text) && !IsDigitsOnly(text);
}

void UIMakeNicknamePopup::ValidateInput(const std::string& input) {
    std::string kept;
    for (const char32_t point : ToCodePoints(input)) {
        if (IsLetterOrDigit(point)) {
            AppendCodePoint(kept, point);
        }
    }
    // The field is rewritten only if something was dropped: "ab c!" becomes "abc", while "abc" is
    // left alone. Writing without a notification keeps this handler from calling itself.
    if (kept != input) {
        NicknameField->SetTextWithoutNotify(kept);
    }
}

void UIMakeNicknamePopup::OnConfirmBtnClick() {
    const std::string name = NicknameField->GetText();
    if (!CanUseName(name)) {
        Tell(NOT_USABLE_TEXT);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(CONFIRM_TEXT, name), BtnType::TWO_BTN,
                                              {.onLeftClick = [this] { CheckUserName(); }});
}

Task<> UIMakeNicknamePopup::CheckUserName() {
    // The name is read from the field again, not carried over from the confirmation, so the checks
    // and the request use the text as it stands now.
    const std::string name = NicknameField->GetText();
    if (name.empty()) {
        Tell(EMPTY_TEXT);
        co_return;
    }
    // Length counts UTF-16 units, not bytes: a Hangul syllable is one unit although it takes three
    // bytes in UTF-8, and a character beyond U+FFFF is two.
    if (const int length = Utf16Length(name); length < MIN_NAME_LENGTH || length > MAX_NAME_LENGTH) {
        Tell(LENGTH_TEXT);
        co_return;
    }
    if (!vantel::VantelUtil::CheckNicknameCondition(vantel::RegexCondition::All, name)) {
        Tell(SERVER_RULE_TEXT);
        co_return;
    }

    // Held in an optional so that it can be released by hand before the result popups, yet still
    // goes when an exception leaves the function.
    std::optional<InputLock> lock(std::in_place, true);
    std::optional<CharacterCalls::Outcome> outcome;
    bool hasFailed = false;
    try {
        UserInfoManager::Instance().LifeCycle().MakeNewData(auth);
        outcome = co_await QXVantelManager::Instance().Of<CharacterCalls>().CreateCharacterAsync(name);
        // Only a missing answer counts as a failed creation here; other error codes fall through
        // to the name-taken message below.
        hasFailed = outcome->error && outcome->error->code == CharacterCalls::NOT_ANSWERED_CODE;
    } catch (const OperationCanceled&) {
        // Cancellation is passed on, so it doesn't show up as a failed creation.
        throw;
    } catch (const std::exception&) {
        hasFailed = true;
    }
    lock.reset();

    if (hasFailed) {
        // The preferences hold more than this popup's business, pending purchases among them: they stay.
        Tell(CREATION_FAILED_TEXT);
        co_return;
    }
    // An outcome is certain to exist here, since an exception has either left the function or set
    // hasFailed.
    if (outcome->error) {
        Tell(NAME_TAKEN_TEXT);
        co_return;
    }
    if (onStart) {
        onStart(name);
    }
    UIManagedPanel::OnBackBtnClick();
}

void UIMakeNicknamePopup::OnSleeperUserBtnClick() {
    Common::ShowWebView(GameVariables::OwnPageUrl(SLEEPER_PAGE));
}

void UIMakeNicknamePopup::OnApplicationQuit() {
    // A player who leaves before naming the hero starts afresh.
    if (GetNode().ActiveInHierarchy()) {
        SecuredPrefs::DeleteAll();
    }
}

}  // namespace ember
