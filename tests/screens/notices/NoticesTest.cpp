/*
 * Checks the toasts that stack up on screen and the strip that counts the player's power. Toasts
 * are shown through UINoticeManager and the strip is fed by power events, so a test calls
 * ListenToPower before its first ChangePower. Time is then stepped by MOVE_SECONDS to let the
 * stack settle or by DISPLAY_SECONDS to let it empty, and positions are compared as rectangles.
 * Many tests put a popup of a chosen height beside the stack, because the stack and the strip have
 * to give way to it and to its status bar.
 */
#include <gmock/gmock.h>

#include "core/sound/SoundManager.h"
#include "engine/base/Format.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/sprites/SpriteSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/notices/UINoticeUserPower.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

/// A popup of the test's own, of whatever height it is given.
class StandingPopup : public UIManagedPanel {};
// The templates defined in the tests name this class by its string, which needs the registration.
REGISTER_COMPONENT(StandingPopup);

namespace {

constexpr int64_t COIN_ID = 100;
// No item row has this id, so a notice shown with it has to cope without table data. It is also
// cast to enum types below.
constexpr int64_t UNKNOWN_ID = -5;
constexpr double MOVE_SECONDS = 0.2;
/// Long enough to read a two-line refusal, and then some.
constexpr double READING_SECONDS = 3;
// Long enough for a toast or the strip to have gone again. Tests wait this long between rounds so
// that the next one starts with an empty screen.
constexpr double DISPLAY_SECONDS = 3.6;

// Fills the item table with the coin alone and offers the helpers that show notices and measure
// them.
class NoticesTest : public UITest {
protected:
    NoticesTest() { PutRows(TableManager::ItemInfoTable(), {{.Id = COIN_ID, .ResName = "gallery_coin"}}); }

    /// Of the shown notices, oldest first.
    std::vector<float> Heights() {
        // These are anchored positions, so 0 is the foot of the stack and not of the screen.
        // Hidden notices kept for reuse are not found, since INCLUDE is not passed.
        std::vector<float> heights;
        for (const NoticeBase* notice : Node::FindComponents<NoticeBase>()) {
            heights.push_back(notice->GetComponent<RectTransform>()->AnchoredPosition().y);
        }
        return heights;
    }

    /// Where the shown notices stand, oldest first.
    static std::vector<Rect> Places() {
        std::vector<Rect> places;
        for (const NoticeBase* notice : Node::FindComponents<NoticeBase>()) {
            places.push_back(notice->GetComponent<RectTransform>()->WorldRect());
        }
        return places;
    }

    static bool AnyOverlaps(const std::vector<Rect>& places, const Rect& other) {
        // Over an empty list this is false, so a test that needs toasts on screen has to check for
        // them separately.
        return std::ranges::any_of(places,
                                   [&](const Rect& place) { return !place.Intersection(other).IsEmpty(); });
    }

    /// A level-up, a refusal and an upgrade at once: notices of both heights.
    void ShowABurst() {
        UINoticeManager::ShowLevelUpNotice("Level 8 reached!");
        UINoticeManager::ShowDefaultNotice("Not enough Monster Meat");
        UINoticeManager::ShowLevelUpNotice("A new region opens!");
        // The notices slide to their places, so measuring earlier would catch them on the way.
        StepSeconds(MOVE_SECONDS);
    }

    static int SoundCount() {
        // Counts the channels playing at this moment; a sound that has run out no longer counts.
        return std::ranges::count_if(SoundManager::Instance().SoundEffectChannels(), &AudioSource::IsPlaying);
    }

    static void ChangePower(double from, double to) {
        UIEventManager::Call(UIEventType::UPDATE_USER_POWER, UpdateUserPowerEventData{from, to});
    }

    // Init has to come before the first ChangePower, or the strip would not hear of it.
    void ListenToPower() { Show("<UINoticeUserPower/>")->GetComponent<UINoticeUserPower>()->Init(); }
};

TEST_F(NoticesTest, NewNoticesPushOlderOnesUpEvenWhileTheGameIsPaused) {
    // Game time stands still from here on, so the sliding and the disappearing below must run on a
    // clock that the pause does not touch.
    Time::SetTimeScale(0);
    UINoticeManager::ShowItemNotice(COIN_ID, 1, "item");
    UINoticeManager::ShowDefaultNotice("text");
    UINoticeManager::ShowDefaultNotice("");
    UINoticeManager::ShowSkillNotice(UNKNOWN_ID, "skill");
    UINoticeManager::ShowEnterWaitNotice("wait");

    StepSeconds(MOVE_SECONDS);
    // Five calls give four notices, because the empty text shows none. The skill notice stands at
    // 0 and lifts "text" to 140, and "text" takes another 80, which puts the coin at 220. The wait
    // notice also stands at 0 and pushes nothing up.
    EXPECT_EQ(Heights(), (std::vector<float>{220, 140, 0, 0}));
    EXPECT_EQ(SoundCount(), 2);

    StepSeconds(DISPLAY_SECONDS);
    EXPECT_TRUE(Heights().empty());
}

TEST_F(NoticesTest, EveryNoticeStandsLongEnoughToBeReadAndThenGoes) {
    ListenToPower();
    UINoticeManager::ShowDefaultNotice("Not enough Monster Meat");
    UINoticeManager::ShowItemNotice(COIN_ID, 1, "A coin");
    ChangePower(10, 5000);
    StepSeconds(READING_SECONDS);
    // The strip must have finished its count by now as well, since it is read at its final figure.
    EXPECT_TRUE(IsTextShown("Not enough Monster Meat"));
    EXPECT_TRUE(IsTextShown("A coin"));
    EXPECT_TRUE(IsTextShown("Power 5,000"));

    StepSeconds(DISPLAY_SECONDS - READING_SECONDS);
    EXPECT_TRUE(Heights().empty());
    // Shown throws for a node that is not on screen, which is how these tests say that the strip
    // is hidden.
    EXPECT_THROW(Shown("RootPower"), InvalidOperationError);
}

// The band behind every toast's words hides what lies below it: a refusal over a list reads alone.
TEST_F(NoticesTest, TheBandBehindTheWordsIsOpaque) {
    // Pixels left out at both ends of the band, where no words stand and the edge may be
    // see-through.
    constexpr int WORDS_INSET = 110;
    const Sprite band = Sprites::Get("PublicAtlas", "frame_toast");
    // Drawn at the sprite's own size, so one pixel is one unit and the inset can be used as it is.
    // The loop then samples the middle row.
    const Bitmap pixels = band.Source()->Rasterize(PixelSize::Holding(band.Size()));
    const int middle = pixels.Height() / 2;
    for (int x = WORDS_INSET; x < pixels.Width() - WORDS_INSET; ++x) {
        ASSERT_EQ(AlphaOf(pixels.At(x, middle)), 255) << x;
    }
}

TEST_F(NoticesTest, NoticesOfEveryHeightStandApart) {
    Make<UserInfoManager>();
    ShowABurst();

    const std::vector<Rect> places = Places();
    // Fewer than two places would leave the loops below nothing to compare.
    ASSERT_EQ(places.size(), 3u);
    for (size_t lower = 0; lower < places.size(); ++lower) {
        // Starting above lower takes each pair once: 0 and 1, 0 and 2, 1 and 2.
        for (size_t upper = lower + 1; upper < places.size(); ++upper) {
            EXPECT_TRUE(places[lower].Intersection(places[upper]).IsEmpty()) << lower << " and " << upper;
        }
    }
}

TEST_F(NoticesTest, TheStackAndThePowerStripKeepClearOfTheTopPopupAndComeBackWhenItCloses) {
    Make<UserInfoManager>();
    ListenToPower();
    ShowABurst();
    // Taken with no popup open, as the measure for where the toasts must return to after each
    // round.
    const std::vector<Rect> resting = Places();
    StepSeconds(DISPLAY_SECONDS);

    for (const int contentHeight : {200, 700, 1300}) {
        // Defined anew in each round, before the push, so that the popup is built with this
        // round's height.
        Templates::Define("StandingPopup",
                          Format(R"(<Popup class="StandingPopup" title="Words"><Rect height="{0}"/></Popup>)",
                                 contentHeight));
        const Ref<StandingPopup> popup = PushPanel<StandingPopup>();
        ShowABurst();
        ChangePower(10, 20);
        Step();
        const Rect popupPlace = popup->GetComponent<RectTransform>()->WorldRect();
        EXPECT_FALSE(AnyOverlaps(Places(), popupPlace)) << contentHeight;
        EXPECT_FALSE(AnyOverlaps({RectTransform::Of(Shown("RootPower")).WorldRect()}, popupPlace))
            << contentHeight;

        // Closing the popup frees the room; a single frame later the toasts must already be back.
        UIPanelStackManager::Instance().PopPanel();
        Step();
        // Beside the tallest only the refusal found room; what stands comes back down to the resting places.
        const std::vector<Rect> back = Places();
        EXPECT_FALSE(back.empty()) << contentHeight;
        for (const Rect& place : back) {
            // Compares the lower edge alone. Fewer toasts may be left than in the resting burst,
            // so each is looked up among the three resting heights instead of being matched by
            // index.
            EXPECT_NE(std::ranges::find(resting, place.y, &Rect::y), resting.end()) << contentHeight;
        }
        StepSeconds(DISPLAY_SECONDS);
        // The popup's node outlives PopPanel. Destroying it makes the next push build a new one
        // from the redefined template.
        UIManagedPanel::Get<StandingPopup>()->GetNode().Destroy();
        Step();
    }
}

// A popup that shows currencies shows the status bar over the top of the screen: the toasts above the popup
// stand below the bar, and those that find no room there go below the popup.
TEST_F(NoticesTest, TheToastsBesideAPopupKeepClearOfItsStatusBar) {
    Make<UserInfoManager>();
    Show(R"(<UIGamePanel/>)");
    for (const int contentHeight : {200, 700, 1000}) {
        Templates::Define("StandingPopup",
                          Format(R"(<Popup class="StandingPopup" title="Words"><Rect height="{0}"/></Popup>)",
                                 contentHeight));
        const Ref<StandingPopup> popup = PushPanel<StandingPopup>();
        // The bar belongs to the popup that asked for it, so the Hide below is given the same
        // popup, before it is popped.
        PopupStatusBar::Show(*popup, {COIN_ID});
        ShowABurst();
        Step();
        const Rect bar = RectTransform::Of(Shown("PopupTopStatusBar")).WorldRect();
        EXPECT_FALSE(AnyOverlaps(Places(), bar)) << contentHeight;
        EXPECT_FALSE(AnyOverlaps(Places(), popup->GetComponent<RectTransform>()->WorldRect()))
            << contentHeight;

        PopupStatusBar::Hide(*popup);
        UIPanelStackManager::Instance().PopPanel();
        StepSeconds(DISPLAY_SECONDS);
        UIManagedPanel::Get<StandingPopup>()->GetNode().Destroy();
        Step();
    }
}

// A change that comes with its own toast, as a passive switched in a popup: both are read.
TEST_F(NoticesTest, ThePowerStripCoversNoToastBesideAPopup) {
    Make<UserInfoManager>();
    ListenToPower();
    // Height 0 stands for the round without a popup: the Ref stays empty, and the parts that
    // concern the popup are skipped.
    for (const int contentHeight : {0, 200, 700}) {
        Ref<StandingPopup> popup;
        if (contentHeight > 0) {
            Templates::Define(
                "StandingPopup",
                Format(R"(<Popup class="StandingPopup" title="Words"><Rect height="{0}"/></Popup>)",
                       contentHeight));
            popup = PushPanel<StandingPopup>();
        }
        UINoticeManager::ShowLevelUpNotice("Cat's Grace is your passive now.");
        // The toast and the power change fall in the same frame, so both look for their place at
        // once.
        ChangePower(10, 20);
        StepSeconds(MOVE_SECONDS);
        EXPECT_FALSE(AnyOverlaps(Places(), RectTransform::Of(Shown("RootPower")).WorldRect()))
            << contentHeight;
        if (popup) {
            EXPECT_FALSE(AnyOverlaps({RectTransform::Of(Shown("RootPower")).WorldRect()},
                                     popup->GetComponent<RectTransform>()->WorldRect()))
                << contentHeight;
            UIPanelStackManager::Instance().PopPanel();
        }
        // The toast and the strip have to be gone before the next round. The popup's node is
        // destroyed after that, while the Ref still holds it.
        StepSeconds(DISPLAY_SECONDS);
        if (popup) {
            popup->GetNode().Destroy();
        }
        Step();
    }
}

// The stack was laid out for the screen; a popup that opens while it stands lifts its foot.
TEST_F(NoticesTest, APopupOpenedUnderTheStackSendsOffWhatWouldReachPastTheTop) {
    Make<UserInfoManager>();
    for (int i = 0; i < 5; ++i) {
        UINoticeManager::ShowLevelUpNotice("Upgraded");
    }
    UINoticeManager::ShowDefaultNotice("Stop it first.");
    StepSeconds(MOVE_SECONDS);
    Templates::Define("StandingPopup",
                      R"(<Popup class="StandingPopup" title="Words"><Rect height="900"/></Popup>)");
    // The six toasts have settled by now. The popup raises the foot of the stack, and the older
    // ones that would then pass the top must go.
    PushPanel<StandingPopup>();
    StepSeconds(MOVE_SECONDS);

    const float top = Canvas::SafeArea().YMax();
    const std::vector<Rect> places = Places();
    // With no toasts left the loop below would pass without checking anything.
    ASSERT_FALSE(places.empty());
    for (const Rect& place : places) {
        EXPECT_LE(place.YMax(), top);
    }
    EXPECT_TRUE(IsTextShown("Stop it first."));
}

TEST_F(NoticesTest, BesideATallPopupARefusalOutlastsTheProgressThatFollowsIt) {
    Make<UserInfoManager>();
    Templates::Define("StandingPopup",
                      R"(<Popup class="StandingPopup" title="Words"><Rect height="1300"/></Popup>)");
    PushPanel<StandingPopup>();
    UINoticeManager::ShowLevelUpNotice("Upgraded before");
    UINoticeManager::ShowDefaultNotice("Stop it first.");
    // One more progress toast a frame, ten in all, is what an upgrade held down beside the popup
    // produces. There is too little room here for the refusal and the progress together.
    for (int frame = 0; frame < 10; ++frame) {
        UINoticeManager::ShowLevelUpNotice("Upgraded");
        Step();
    }
    StepSeconds(MOVE_SECONDS);
    // Order alone does not decide: the refusal is older than the ten toasts after it and stays,
    // while the progress toast shown before it goes.
    EXPECT_TRUE(IsTextShown("Stop it first."));
    EXPECT_FALSE(IsTextShown("Upgraded before"));

    // Newer words still take the place of older ones.
    UINoticeManager::ShowDefaultNotice("Not enough gold.");
    StepSeconds(MOVE_SECONDS);
    EXPECT_TRUE(IsTextShown("Not enough gold."));

    StepSeconds(DISPLAY_SECONDS);
    // With the refusal gone, progress may use the room again, and it is on screen without a frame
    // passing.
    UINoticeManager::ShowLevelUpNotice("Upgraded again");
    EXPECT_TRUE(IsTextShown("Upgraded again"));
}

TEST_F(NoticesTest, ABurstReusesTheNoticesThatArePushedOffTheTop) {
    // No frame passes within the loop, so the notices have to be taken back as new ones are shown,
    // not at some later update.
    for (int i = 0; i < 100; ++i) {
        UINoticeManager::ShowDefaultNotice("again");
    }
    StepSeconds(MOVE_SECONDS);

    // The stack's foot is 200 over the middle of the screen, so those that would pass its top go first.
    EXPECT_EQ(Heights().front(), 640);
    EXPECT_EQ(Heights().size(), 9u);
    // A hundred calls made ten notices in all: the nine on screen and one put by for reuse.
    EXPECT_EQ(Node::FindComponents<NoticeBase>(Inactive::INCLUDE).size(), 10u);
    const Rect screen = Canvas::SafeArea();
    for (const Rect& place : Places()) {
        // A rectangle equals its intersection with the screen exactly when it lies wholly inside.
        EXPECT_EQ(place.Intersection(screen), place);
    }
}

// An upgrade held without the money for it is refused at every repeat, and once more by the click of the
// release: the player reads the refusal once a hold, and again at the next hold.
TEST_F(NoticesTest, AHeldButtonSaysItsRefusalOnceAHold) {
    constexpr const char* REFUSAL = "Not enough gold.";
    const Node* ok = Show(R"(<OkButton/>)");
    ASSERT_TRUE(ok);
    UIButton* button = ok->GetComponent<UIButton>();
    ASSERT_TRUE(button && button->TargetButton());
    // Hung on both signals below, so one hold calls it at the repeats and again at the click of
    // the release.
    const auto refuse = [] { UINoticeManager::ShowDefaultNotice(REFUSAL); };
    button->OnHolding.Subscribe(refuse);
    button->TargetButton()->clicked.Subscribe(refuse);
    const auto refusalsOfAHold = [&] {
        Point(TouchPhase::Began, RectTransform::Of(button->GetNode()).WorldRect().Center());
        // Long enough for the hold to repeat, yet shorter than a toast stands, so that everything
        // the hold has shown is still there to be counted.
        StepSeconds(1);
        Release();
        Step();
        return Node::FindComponents<NoticeBase>().size();
    };

    EXPECT_EQ(refusalsOfAHold(), 1u);
    // Lets the first refusal go, so that the next count holds the second hold's toast alone.
    StepSeconds(DISPLAY_SECONDS);
    EXPECT_EQ(refusalsOfAHold(), 1u);

    StepSeconds(DISPLAY_SECONDS);
    refuse();
    refuse();
    Step();
    EXPECT_EQ(Node::FindComponents<NoticeBase>().size(), 2u) << "without a hold, each refusal says so";
}

TEST_F(NoticesTest, AReusedItemNoticeKeepsNothingOfTheLastItem) {
    UINoticeManager::ShowItemNotice(COIN_ID, 2, "coins");
    // Keeps a reference to the icon of this very notice. The checks after the second call read it
    // again and so rely on that call reusing the notice.
    Image& icon = *Shown("IconImage").GetComponent<Image>();
    EXPECT_EQ(WordsOf("CountText"), "2");
    EXPECT_EQ(icon.Rt().AnchoredPosition().y, 15);
    EXPECT_TRUE(icon.GetSprite());
    StepSeconds(DISPLAY_SECONDS);

    // Both the item and the count differ from the first call. The number must be emptied, the icon
    // must drop from 15 back to 0, and the coin's sprite must be taken off.
    UINoticeManager::ShowItemNotice(UNKNOWN_ID, 1, "mystery");
    EXPECT_EQ(WordsOf("NoticeText"), "mystery");
    EXPECT_EQ(WordsOf("CountText"), "");
    EXPECT_EQ(icon.Rt().AnchoredPosition().y, 0);
    EXPECT_FALSE(icon.GetSprite());
}

TEST_F(NoticesTest, EveryKindHasItsTemplate) {
    Make<UserInfoManager>();
    UINoticeManager::ShowDollNotice(UNKNOWN_ID, "doll");
    UINoticeManager::ShowBossDollNotice(UNKNOWN_ID, "boss doll");
    // Casting the unknown id gives a passive type that stands for no known passive; the notice
    // must be made all the same.
    UINoticeManager::ShowUserPassiveNotice(static_cast<UserPassiveType>(UNKNOWN_ID), "passive");
    UINoticeManager::ShowRuneNotice(UNKNOWN_ID, "rune");
    UINoticeManager::ShowStatUpgradeNotice(static_cast<StatUpgradeType>(UNKNOWN_ID), "stat");
    UINoticeManager::ShowLevelUpNotice("level");
    UINoticeManager::ShowImageNotice(ResourceType::ATLAS_PUBLIC, "gallery_gem", "image");

    // Each made its notice; the oldest of them have gone past the top of the screen by now.
    EXPECT_EQ(Node::FindComponents<NoticeBase>(Inactive::INCLUDE).size(), 7u);
}

TEST_F(NoticesTest, ThePowerStripCountsToTheLatestPowerAndHides) {
    ListenToPower();
    // Both powers are 10 as whole numbers, so there is no change to show and the strip stays
    // hidden.
    ChangePower(10.2, 10.9);
    EXPECT_THROW(Shown("RootPower"), InvalidOperationError);

    // The fraction is cut off and not rounded: 5000.7 reads as 5,000, not 5,001.
    ChangePower(10, 5000.7);
    StepSeconds(2);
    EXPECT_EQ(WordsOf("PowerText"), "Power 5,000");

    ChangePower(5000, 3000);
    // Read before a frame has passed. The figure lies between 4,000 and 4,999, so the count sets
    // out from near the old power and does not jump to 3,000.
    EXPECT_EQ(WordsOf("PowerText").substr(0, 8), "Power 4,");
    StepSeconds(1.1);
    EXPECT_EQ(WordsOf("PowerText"), "Power 3,000");
    // The fall is 5000 less 3000, so the difference begins with a 2 after the downward mark.
    EXPECT_TRUE(WordsOf("DiffPowerText").starts_with("▼ 2"));

    StepSeconds(DISPLAY_SECONDS);
    EXPECT_THROW(Shown("RootPower"), InvalidOperationError);
}

// Nothing was on screen to count on from: the count runs from the power before the change, never from nought.
TEST_F(NoticesTest, AStripThatWasHiddenCountsFromThePowerBeforeTheChange) {
    ListenToPower();
    const auto shownPower = [] {
        std::string digits;
        // Keeps the digits alone, so "Power 4,980" becomes 4980. With no digits in the text stoi
        // would throw.
        std::ranges::copy_if(WordsOf("PowerText"), std::back_inserter(digits), ::isdigit);
        return std::stoi(digits);
    };
    ChangePower(5000, 3000);
    Step();
    // One frame into the count the figure must lie between the two powers. A count starting at
    // nought would still be below 3000.
    EXPECT_THAT(shownPower(), testing::AllOf(testing::Ge(3000), testing::Le(5000)));

    // A change made without its toast moves the power while the strip is hidden.
    StepSeconds(DISPLAY_SECONDS + 1);
    // The strip last showed 3000, but the event says the power was 6000 before this change. The
    // count must start from the event's figure.
    ChangePower(6000, 7000);
    Step();
    EXPECT_THAT(shownPower(), testing::AllOf(testing::Ge(6000), testing::Le(7000)));
}

TEST_F(NoticesTest, APowerSoundRepeatsOnlyAfterAPauseOrATurn) {
    ListenToPower();
    ChangePower(1, 2);
    // A second rise straight after the first adds no sound.
    ChangePower(2, 3);
    EXPECT_EQ(SoundCount(), 1);

    // The power now falls, and the turn lets a sound through at once, while the first is still
    // playing.
    ChangePower(3, 2);
    EXPECT_EQ(SoundCount(), 2);

    StepSeconds(1);
    // Earlier sounds may or may not have ended during the pause, so the count is taken afresh and
    // compared with one more.
    const int playing = SoundCount();
    ChangePower(2, 1);
    EXPECT_EQ(SoundCount(), playing + 1) << "the same sound again, after the pause";
}

}  // namespace
}  // namespace ember
