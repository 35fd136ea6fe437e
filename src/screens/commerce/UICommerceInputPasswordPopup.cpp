/*
 * Asks for a listing's password, has the server judge it and passes an accepted one to the caller.
 * SetUI copies the listing's tries and waiting time, and ShowValidation turns them into either a
 * countdown or a locked message. Each answer that carries new counts goes through TakeValidation
 * before anything is shown, so the popup, its notices and the listing agree. The server alone
 * decides whether a try is allowed; the countdown only informs and does not disable the confirm
 * button.
 */
#include "screens/commerce/UICommerceInputPasswordPopup.h"

#include <cmath>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/models/commerce/Commerce.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId MAY_TRY_TEXT{22175};
constexpr TextId WAIT_TEXT{22181};
constexpr TextId LOCKED_TEXT{22185};
constexpr TextId SIX_DIGITS_TEXT{22176};
constexpr TextId WRONG_TEXT{22184};
constexpr TextId TOO_EARLY_TEXT{22311};
constexpr TextId NOT_NOW_TEXT{11808};
constexpr size_t PASSWORD_LENGTH = 6;
constexpr float TICK_SECONDS = 1;

// The server's answers to a check.
constexpr int RIGHT = 0;
constexpr int WRONG = 8;
constexpr int NO_TRIES_LEFT = 11;
constexpr int TOO_EARLY = 13;

}  // namespace

REGISTER_COMPONENT(UICommerceInputPasswordPopup);

void UICommerceInputPasswordPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("waitText", waitText);
    b("passwordInputText", passwordInputText);
    b("confirmBtn", confirmBtn);
    b("cancelBtn", cancelBtn);
}

void UICommerceInputPasswordPopup::SetUI(std::shared_ptr<Player::CommerceProductCache> cache,
                                         std::function<void(std::string)> onPassword) {
    // The buttons and the input need setting up once; the handlers read the current fields, so
    // they also serve later listings.
    if (!initFlag) {
        initFlag = true;
        confirmBtn->ReplaceOnClick(this, [this] { OnClickConfirm(); });
        cancelBtn->ReplaceOnClick(this, [this] { OnBackBtnClick(); });
        passwordInputText->SetContent(InputContent::Digits);
    }
    // The parameter is empty after the move, so everything below reads through _cache. The listing
    // must not be null.
    _cache = std::move(cache);
    commerceUuid = _cache->CommerceUuid();
    validationFailCount = _cache->ValidationFailCount();
    validationFailCountLimit = _cache->ValidationFailCountLimit();
    nextCanValidationTime = _cache->NextCanValidationTime();
    // Needs the counts and the time copied above, as it picks the message from them.
    ShowValidation();
    callBack = std::move(onPassword);
    passwordInputText->SetTextWithoutNotify("");
}

/// A limit below 1 allows any number of tries.
bool UICommerceInputPasswordPopup::HasTriesLeft() const {
    // With a limit of 5, 4 failures leave a try and 5 leave none; with a limit of 0 the second
    // test always holds.
    return validationFailCount < validationFailCountLimit || validationFailCountLimit < 1;
}

void UICommerceInputPasswordPopup::ShowValidation() {
    if (HasTriesLeft()) {
        StartWait();
    } else {
        ShowLocked();
    }
}

void UICommerceInputPasswordPopup::StartWait() {
    // No time means no wait: the end is now, and the routine's first pass says that a try may be
    // made. Otherwise the server's universal time is converted to match the clock it is compared
    // with.
    const DateTime end =
        nextCanValidationTime.empty()
            ? TimeManager::ServerTimeKstNow()
            : GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(nextCanValidationTime));
    RestartRoutine(_leftTimeCor, IeUpdateWaitText(end));
}

void UICommerceInputPasswordPopup::ShowLocked() {
    // A countdown left running would replace the locked message at its next tick.
    _leftTimeCor.Stop();
    waitText->SetText(Localization::Dev(LOCKED_TEXT));
}

Routine UICommerceInputPasswordPopup::IeUpdateWaitText(DateTime end) {
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left.Ticks() <= 0) {
            waitText->SetText(Localization::Dev(MAY_TRY_TEXT));
            co_return;
        }
        // Rounded down, so 61.7 seconds show as 61, and the last fraction of a second shows as 0
        // before the text changes.
        const auto seconds = static_cast<int64_t>(std::floor(left.TotalSeconds()));
        waitText->SetText(
            Localization::Dev(WAIT_TEXT, seconds, validationFailCount, validationFailCountLimit));
        co_await WaitSecondsRealtime(TICK_SECONDS);
    }
}

void UICommerceInputPasswordPopup::OnClickConfirm() {
    const std::string typed = passwordInputText->GetText();
    // Only an empty field is stopped here. A short password still goes to the server and is dealt
    // with by its answer.
    if (typed.empty()) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(SIX_DIGITS_TEXT));
        return;
    }
    (void)CheckPassword(typed);
}

// Writes to the listing as well, so that opening the popup again for it starts from these counts
// and not from the old ones.
void UICommerceInputPasswordPopup::TakeValidation(int count, int limit, const std::string& nextTime) {
    validationFailCount = count;
    validationFailCountLimit = limit;
    nextCanValidationTime = nextTime;
    _cache->UpdageValidationInfo(count, limit, nextTime);
}

// Takes the password by value: the caller does not wait, and its own string is gone before the
// answer arrives.
Task<> UICommerceInputPasswordPopup::CheckPassword(std::string password) {
    // A second tap would send the same password again, and a wrong one would cost a try of its own.
    const InputLock lock;
    const vantel::ResponseValidationInfo res =
        co_await Player::Commerce::AsyncGetCommercePriceValidatePassword(commerceUuid, password);
    // Checked before the counts are read, so that an answer without them cannot overwrite the ones
    // on show.
    if (!CarriesTries(res.successCode)) {
        // A refusal of its own, or no answer at all: the server counted nothing that the listing should show.
        UINoticeManager::ShowDefaultNotice(Localization::Dev(NOT_NOW_TEXT));
        co_return;
    }
    TakeValidation(res.validationFailCount, res.validationFailCountLimit, res.nextCanValidationTime);
    if (res.successCode == RIGHT) {
        // Copied before closing, because a callback that opens this popup again would replace
        // callBack while it runs. Closing comes first so that a panel pushed by the callback is
        // not closed along with this one.
        std::function<void(std::string)> onPassword = callBack;
        CloseWithAbove();
        if (onPassword) {
            onPassword(std::move(password));
        }
        co_return;
    }
    // Every answer to the password carries the tries and the wait as the server now counts them, a short
    // password's too.
    ShowValidation();
    switch (res.successCode) {
        case WRONG:
            // The same server answer covers a wrong password and one of the wrong length; the
            // length typed decides which notice fits.
            if (password.size() != PASSWORD_LENGTH) {
                UINoticeManager::ShowDefaultNotice(Localization::Dev(SIX_DIGITS_TEXT));
                break;
            }
            // The counts are already the new ones, so the failure just made is included.
            UINoticeManager::ShowDefaultNotice(
                Localization::Dev(WRONG_TEXT, validationFailCount, validationFailCountLimit));
            break;
        case NO_TRIES_LEFT:
            UINoticeManager::ShowDefaultNotice(Localization::Dev(LOCKED_TEXT));
            break;
        case TOO_EARLY:
            UINoticeManager::ShowDefaultNotice(Localization::Dev(TOO_EARLY_TEXT));
            break;
        // Not reached: a right password has returned above, and CarriesTries lets through only the
        // codes handled here.
        default:
            break;
    }
}

// Lists the answers whose counts may be taken over. Another code that carries them needs an entry
// here and a case in CheckPassword.
bool UICommerceInputPasswordPopup::CarriesTries(int successCode) {
    return successCode == RIGHT || successCode == WRONG || successCode == NO_TRIES_LEFT ||
           successCode == TOO_EARLY;
}

}  // namespace ember
