/*
 * Checks the popup that asks for a rating by tapping its stars and button against a scripted
 * review service. Fewer than five stars close it without a request; five ask the service for a
 * flow, and its answer decides whether the flow is launched and which notice appears. The script
 * answers at once or holds its answers back, which lets a test press twice, cancel or leave while
 * a request is pending.
 */
#include "core/texts/Localization.h"
#include "engine/widgets/Image.h"
#include "screens/review/UIReviewPopup.h"
#include "services/review/ReviewService.h"
#include "tests/support/Notices.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// A review service that answers with a chosen code.
struct ScriptedReview : ReviewService {
    Task<ReviewFlow> RequestReviewFlow() override {
        ++requests;
        if (holdsAnswers) {
            // Keeps the source of the pending task, so the test decides when and how the request
            // ends.
            return held.emplace_back().GetTask();
        }
        return TaskFromResult(ReviewFlow{.resultCode = resultCode});
    }
    Task<> LaunchReviewFlow(ReviewFlow) override {
        ++launches;
        co_return;
    }

    int resultCode = SUCCESS;
    bool holdsAnswers = false;
    std::vector<CompletionSource<ReviewFlow>> held;
    int requests = 0;
    int launches = 0;
};

class UIReviewPopupTest : public UITest {
protected:
    // The popup is already open when each test begins, so a test pushes it again only after a
    // closing.
    UIReviewPopupTest() {
        PushPanel<UIReviewPopup>();
        Step();
    }

    // Asks whether the panel stack holds anything at all, which is enough while the review popup
    // is the one panel pushed.
    static bool IsOpen() { return !UIPanelStackManager::Instance().IsEmpty(); }

    static bool IsLit(int star) {
        return Shown("star" + std::to_string(star)).FindDescendant("litStar")->ActiveSelf();
    }

    static std::string ButtonLook() {
        return Shown("reviewButton").GetComponent<Image>()->GetSprite().Name();
    }

    // Members are set up before the constructor's body runs, so the service is installed before
    // the popup opens.
    ScriptedReview& review = ReviewService::Install<ScriptedReview>();
};

TEST_F(UIReviewPopupTest, WithoutAStarItStaysAndAsksForOne) {
    EXPECT_EQ(WordsOf("starCntText"), "(0/5)");
    Tap("reviewButton");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(review.requests, 0);
}

TEST_F(UIReviewPopupTest, TheChosenStarsAreLitAndAnyStarTurnsTheButtonOn) {
    constexpr int MOST_STARS = 5;
    // The order goes up and down, so stars must go out again: from 3 to 1 the second and third are
    // unlit. The 0 comes first because it stands for the untouched popup and taps nothing.
    for (const int chosen : {0, 3, 1, 5, 2}) {
        SCOPED_TRACE(chosen);
        if (chosen > 0) {
            Tap("star" + std::to_string(chosen));
        }
        for (int star = 1; star <= MOST_STARS; ++star) {
            EXPECT_EQ(IsLit(star), star <= chosen) << "star " << star;
        }
        EXPECT_EQ(ButtonLook(), chosen > 0 ? "button_primary" : "button_off");
    }
}

TEST_F(UIReviewPopupTest, OnlyFiveStarsLeadToTheStore) {
    Tap("star2");
    EXPECT_EQ(WordsOf("starCntText"), "(2/5)");
    Tap("reviewButton");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(review.requests, 0);

    PushPanel<UIReviewPopup>();
    Step();
    Tap("star3");
    // The last tap counts, so five stars replace the three.
    Tap("star5");
    Tap("reviewButton");
    EXPECT_EQ(review.requests, 1);
    EXPECT_EQ(review.launches, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIReviewPopupTest, ARefusedFlowLaunchesNothingAndCloses) {
    review.resultCode = 2;
    Tap("star5");
    Tap("reviewButton");
    EXPECT_EQ(review.launches, 0);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIReviewPopupTest, ASecondPressWhileTheServiceThinksAsksNothingMore) {
    review.holdsAnswers = true;
    Tap("star5");
    Tap("reviewButton");
    Tap("reviewButton");
    // Every held answer is given, so a second request would get its answer too and launch a second
    // flow. The loop runs over a copy because answering may resume code that touches the list; a
    // copied source still completes the same task.
    for (const CompletionSource<ReviewFlow>& answer : std::vector(review.held)) {
        answer.SetResult(ReviewFlow{.resultCode = ReviewService::SUCCESS});
    }
    Step();

    EXPECT_EQ(review.requests, 1);
    EXPECT_EQ(review.launches, 1);
    EXPECT_FALSE(IsOpen());
}

// A request that the platform drops leaves the popup open, and the next press asks again.
TEST_F(UIReviewPopupTest, ACancelledRequestMayBeAskedAgain) {
    review.holdsAnswers = true;
    Tap("star5");
    Tap("reviewButton");
    std::vector(review.held).back().SetCanceled();
    Step();
    EXPECT_TRUE(IsOpen());

    Tap("reviewButton");
    EXPECT_EQ(review.requests, 2);
    std::vector(review.held).back().SetResult(ReviewFlow{.resultCode = ReviewService::SUCCESS});
    Step();
    EXPECT_EQ(review.launches, 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIReviewPopupTest, TheServicesAnswerPicksTheNoticeAndEachOpeningMayAskAgain) {
    const std::string thanks = Localization::Dev(TextId{11358});
    const std::string rate = Localization::Dev(TextId{11370});
    // In an order where each notice differs from the one before it.
    const struct {
        // 4 stands for a refusal that shows no notice, while 1 and 3 are thanked without a store
        // visit being asked for.
        int resultCode;
        std::string notice;
    } cases[] = {{4, ""}, {1, thanks}, {ReviewService::SUCCESS, rate}, {3, thanks}};
    for (const auto& c : cases) {
        review.resultCode = c.resultCode;
        // The first case uses the popup opened by the fixture; each later one opens it again,
        // since the answer before closed it.
        if (!IsOpen()) {
            PushPanel<UIReviewPopup>();
            Step();
        }
        Tap("star5");
        Tap("reviewButton");
        EXPECT_EQ(LastNotice(), c.notice) << "code " << c.resultCode;
        EXPECT_FALSE(IsOpen());
    }
    // One request for each case shows that an answer, whatever its code, does not block the next
    // opening.
    EXPECT_EQ(review.requests, std::ssize(cases));
}

// The player may leave while the platform thinks and open the popup again: the late answer belongs to the
// opening that asked, so it neither closes the new one nor leaves it unable to ask.
TEST_F(UIReviewPopupTest, ALateAnswerAfterTheClosingLeavesTheNextOpeningAlone) {
    review.holdsAnswers = true;
    Tap("star5");
    Tap("reviewButton");
    PressBack();
    Step();
    EXPECT_FALSE(IsOpen());

    PushPanel<UIReviewPopup>();
    Step();
    // This answers the request of the opening that was left with the back key.
    std::vector(review.held).back().SetResult(ReviewFlow{.resultCode = ReviewService::SUCCESS});
    Step();
    EXPECT_TRUE(IsOpen());

    // No star is tapped after the reopening, so this second request relies on the five chosen
    // earlier still being held.
    Tap("reviewButton");
    EXPECT_EQ(review.requests, 2);
}

}  // namespace
}  // namespace ember
