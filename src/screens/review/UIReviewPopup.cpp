/*
 * Keeps the chosen star count and, on confirm, asks for a rating, thanks the player and closes, or
 * starts a coroutine that requests a review flow from the platform. SetStars stores the count that
 * OnClickToReview branches on. AsyncReview and OnClose share isAskingForReview and reviewCts: the
 * coroutine sets both before it waits, and the closing cancels that wait and clears them for the
 * next opening.
 */
#include "screens/review/UIReviewPopup.h"

#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "services/review/ReviewService.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/tasks/CtsHelper.h"

namespace ember {
namespace {

constexpr TextId MAIN_TEXT{11376};
constexpr TextId RATE_TEXT{11370};
constexpr TextId THANKS_TEXT{11358};
constexpr int MOST_STARS = 5;
/// The service's own failures; any other code passes in silence.
constexpr int FIRST_FAILURE = 1;
constexpr int LAST_FAILURE = 3;

}  // namespace

REGISTER_COMPONENT(UIReviewPopup);

void UIReviewPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("mainText", mainText);
    b("starCntText", starCntText);
    b("stars", stars);
    b("uIButton", uIButton);
    b("starColor", starColor);
    b("disableColor", disableColor);
    b.Handler("OnClickStar1", &UIReviewPopup::OnClickStar1);
    b.Handler("OnClickStar2", &UIReviewPopup::OnClickStar2);
    b.Handler("OnClickStar3", &UIReviewPopup::OnClickStar3);
    b.Handler("OnClickStar4", &UIReviewPopup::OnClickStar4);
    b.Handler("OnClickStar5", &UIReviewPopup::OnClickStar5);
    b.Handler("OnClickToReview", &UIReviewPopup::OnClickToReview);
}

void UIReviewPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    mainText->SetText(Localization::Dev(MAIN_TEXT));
    SetStars(0);
}

void UIReviewPopup::OnClose() {
    // Moving from an optional does not empty it, so the reset that follows is what leaves no
    // source behind. The flag must fall here too, since AsyncReview leaves it set on the paths
    // that end by closing the popup.
    CtsHelper::CancelAndDispose(std::move(reviewCts));
    reviewCts.reset();
    isAskingForReview = false;
}

void UIReviewPopup::SetStars(int cnt) {
    // With a count of 3, the stars at 0, 1 and 2 become active, the rest inactive, and the text
    // reads (3/5).
    for (size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetActive(static_cast<int>(i) < cnt);
    }
    starCntText->SetText(Format("({0}/{1})", cnt, MOST_STARS));
    starCount = cnt;
    uIButton->DoClick(cnt != 0);
}

void UIReviewPopup::OnClickToReview() {
    if (starCount == 0) {
        UINoticeManager::ShowDefaultNotice(RATE_TEXT);
        return;
    }
    if (starCount < MOST_STARS) {
        UINoticeManager::ShowDefaultNotice(THANKS_TEXT);
        OnBackBtnClick();
        return;
    }
    // A second press before the platform answers would ask it again and close the popup twice.
    if (!isAskingForReview) {
        AsyncReview();
    }
}

Task<> UIReviewPopup::AsyncReview() {
    ReviewService& service = ReviewService::Current();
    isAskingForReview = true;
    reviewCts.emplace();
    // The coroutine keeps its own token because OnClose empties reviewCts while this wait may
    // still be pending.
    const CancellationToken token = reviewCts->Token();
    try {
        const ReviewFlow flow = co_await WithCancellation(service.RequestReviewFlow(), token);
        // Whatever the code, control goes on to the closing at the end.
        if (flow.resultCode == ReviewService::SUCCESS) {
            service.LaunchReviewFlow(flow);
            UINoticeManager::ShowDefaultNotice(RATE_TEXT);
        } else if (flow.resultCode >= FIRST_FAILURE && flow.resultCode <= LAST_FAILURE) {
            UINoticeManager::ShowDefaultNotice(THANKS_TEXT);
        }
    } catch (const OperationCanceled&) {
        // Dropped by the platform, or by the closing, which has already let the next opening ask.
        if (!token.IsCancellationRequested()) {
            isAskingForReview = false;
        }
        // Rethrowing skips the closing below. When OnClose caused the cancel, the popup is already
        // closing and must not get another OnBackBtnClick.
        throw;
    } catch (const std::exception&) {
        UINoticeManager::ShowDefaultNotice(THANKS_TEXT);
    }
    // The closing lets the next opening ask again.
    OnBackBtnClick();
}

}  // namespace ember
