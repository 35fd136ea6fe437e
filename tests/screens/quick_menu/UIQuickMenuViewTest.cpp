/*
 * Checks the quick menu: which entries its grid lists, which slots show a lock mark or a dot, and
 * what a tap on a locked or closed entry says. The fixture builds the whole view controller and
 * takes the menu from it. Single slots are then made apart from the grid, so that an entry can be
 * tapped whether the grid lists it or not. A tap meets the slot's own lock check first and goes on
 * to the handler only if that lets it through; tests that call the menu's OnBtnClick() skip the
 * slot's check.
 */
#include <gmock/gmock.h>

#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "engine/platform/VirtualDevice.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/hud/UISleepMode.h"
#include "screens/hud/UIViewController.h"
#include "screens/quick_menu/UIQuickMenuView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class UIQuickMenuViewTest : public UITest {
protected:
    UIQuickMenuViewTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Make<UserInfoManager>();
        Show(R"(<UIViewController name="views"/>)");
        Step();
        views = &UIViewController::Instance();
        // The cast is unchecked and relies on the controller's quick menu being a UIQuickMenuView.
        // The frame before it lets the controller build its views.
        menu = static_cast<UIQuickMenuView*>(views->QuickMenuView());
        menu->Show();
        Step();
    }

    // The handler is left empty: such a slot is handed to the menu's OnBtnClick() or looked at,
    // not tapped.
    UIQuickMenuViewSlot& SlotOf(QuickMenuType type) {
        Show(R"(<UIQuickMenuViewSlot name="slot"/>)");
        auto* slot = Shown("slot").GetComponent<UIQuickMenuViewSlot>();
        slot->SetUI(type, {});
        return *slot;
    }

    /// A slot of the grid whose taps that go on are counted, as the menu's own handler takes them.
    UIQuickMenuViewSlot& CountingSlotOf(QuickMenuType type) {
        Show(R"(<UIQuickMenuViewSlot name="counted"/>)");
        auto* slot = Shown("counted").GetComponent<UIQuickMenuViewSlot>();
        // Runs only when the slot lets the tap through, so a count that stays 0 means that the
        // slot stopped it.
        slot->SetUI(type, [this](UIQuickMenuViewSlot&) { ++passedOn; });
        return *slot;
    }

    // Edits a copy, so the shared tables stay as they are for other tests. An empty function sets
    // the shared lock data unchanged, under which Guild, BLACK_MARKET and Arena are still locked
    // for this user.
    static void CloseContents(const std::function<void(vantel::ContentsLock&)>& close) {
        vantel::ContentsLock lock = *SharedTables()->contentsLock;
        close(lock);
        UserInfoManager::Instance().Contents().SetContentsLockData(lock);
    }

    // Reads the mark's own switch; the slot's layout must hold a node named LockObj.
    static bool IsMarkShown(const UIQuickMenuViewSlot& slot) {
        return slot.GetNode().FindDescendant("LockObj")->ActiveSelf();
    }

    UIViewController* views = nullptr;
    UIQuickMenuView* menu = nullptr;
    // Adds up over all the counting slots of one test.
    int passedOn = 0;
};

// The order is checked as well as the entries. An entry without a place in the grid has no button,
// so asking for its button gives null.
TEST_F(UIQuickMenuViewTest, TheGridListsOnlyWhatCanBeOpened) {
    EXPECT_EQ(menu->SortedTypeList(),
              (std::vector<QuickMenuType>{
                  QuickMenuType::ARTICLE, QuickMenuType::MAIL, QuickMenuType::MISSION_PANEL,
                  QuickMenuType::EVENT, QuickMenuType::ATTENDANCE, QuickMenuType::SIEGE_INFO,
                  QuickMenuType::RANKING, QuickMenuType::BattleField, QuickMenuType::Arena,
                  QuickMenuType::ORB, QuickMenuType::ALCHEMY, QuickMenuType::BLACK_MARKET,
                  QuickMenuType::RELIC, QuickMenuType::COOKING, QuickMenuType::EXCHANGE,
                  QuickMenuType::FRIEND_INVITE, QuickMenuType::OPTION, QuickMenuType::SLEEP_MODE}));
    for (QuickMenuType type : {QuickMenuType::CAFE, QuickMenuType::CHEAT, QuickMenuType::DISCORD}) {
        EXPECT_FALSE(UIQuickMenuView::IsListed(type)) << static_cast<int>(type);
    }
    EXPECT_EQ(menu->GetQuickMenuBtn(QuickMenuType::ShockTroop), nullptr);
    EXPECT_NE(menu->GetQuickMenuBtn(QuickMenuType::SLEEP_MODE), nullptr);
}

// The community link never joins the grid, so its server event notice is a dot that the menu does not show.
TEST_F(UIQuickMenuViewTest, TheMenuShowsTheDotsOfTheEntriesItListsAlone) {
    const std::vector<ReddotType> dots = QuickMenuReddots();
    EXPECT_THAT(dots, Not(Contains(ReddotType::SERVER_EVENT_NOTICE)));
    EXPECT_THAT(dots,
                IsSupersetOf({ReddotType::CAN_RECEIVE_MAIL, ReddotType::COOK_BTN, ReddotType::GUILD_BTN}));
}

TEST_F(UIQuickMenuViewTest, TheGuildWaitsForLevel150) {
    // It joins the grid only once it opens, so that the early grid keeps its places.
    EXPECT_FALSE(UIQuickMenuView::IsListed(QuickMenuType::Guild));
    // Goes past the slot to the menu's handler, which must name the level by itself.
    menu->OnBtnClick(SlotOf(QuickMenuType::Guild));
    EXPECT_EQ(WordsOf("RootNotice"), "Opens at level 150.");
}

TEST_F(UIQuickMenuViewTest, ALockedEntryShowsItsMarkSaysWhatOpensItAndDoesNotOpen) {
    CloseContents([](vantel::ContentsLock&) {});
    for (QuickMenuType type : {QuickMenuType::Guild, QuickMenuType::BLACK_MARKET}) {
        UIQuickMenuViewSlot& locked = CountingSlotOf(type);
        EXPECT_TRUE(IsMarkShown(locked)) << static_cast<int>(type);
        locked.OnBtnClick();
        EXPECT_EQ(passedOn, 0) << static_cast<int>(type);
        EXPECT_NE(WordsOf("RootNotice"), "") << static_cast<int>(type);
        // Both slots of the loop bear the same name, so this one is destroyed, and a frame passed,
        // before the next is looked up by that name.
        locked.GetNode().Destroy();
        Step();
    }

    // Under the same lock data an entry without a lock passes its tap on, so the zeros above come
    // from the locks and not from a handler that is never called.
    UIQuickMenuViewSlot& open = CountingSlotOf(QuickMenuType::EXCHANGE);
    open.OnBtnClick();
    EXPECT_EQ(passedOn, 1);
}

// The grid's slots are reused for other entries: one that showed a locked entry keeps no lock mark for an
// entry that has no lock.
TEST_F(UIQuickMenuViewTest, ASlotReboundToAnEntryWithoutALockShowsNoMark) {
    CloseContents([](vantel::ContentsLock&) {});
    UIQuickMenuViewSlot& slot = SlotOf(QuickMenuType::Arena);
    ASSERT_TRUE(IsMarkShown(slot));

    // No frame follows, so binding the slot again has to clear the mark at once.
    slot.SetUI(QuickMenuType::EXCHANGE, {});

    EXPECT_FALSE(IsMarkShown(slot));
}

// A slot carries its entry's dot, and one whose entry has none shows no dot at all.
TEST_F(UIQuickMenuViewTest, EachSlotCarriesTheDotOfItsEntry) {
    const Node& mailDot = *SlotOf(QuickMenuType::MAIL).GetNode().FindDescendant("Reddot");
    EXPECT_TRUE(mailDot.ActiveSelf());
    EXPECT_EQ(mailDot.GetComponent<UIReddot>()->Type, ReddotType::CAN_RECEIVE_MAIL);
    // A counting slot has another name than the mail slot still in view, so the lookup cannot
    // return that one.
    EXPECT_FALSE(CountingSlotOf(QuickMenuType::RANKING).GetNode().FindDescendant("Reddot")->ActiveSelf());
}

TEST_F(UIQuickMenuViewTest, AnotherTabHidesTheMenu) {
    menu->Hide();
    EXPECT_FALSE(menu->ActiveSelf());
}

TEST_F(UIQuickMenuViewTest, AnArenaNotYetReachedSaysWhatOpensIt) {
    CloseContents([](vantel::ContentsLock&) {});
    UIQuickMenuViewSlot& arena = CountingSlotOf(QuickMenuType::Arena);
    EXPECT_TRUE(IsMarkShown(arena));
    arena.OnBtnClick();
    EXPECT_EQ(passedOn, 0);
    // Text 10343 is what a closed arena says. A player who has not reached the arena must hear
    // something else, and not silence.
    EXPECT_NE(WordsOf("RootNotice"), Localization::Dev(TextId{10343}));
    EXPECT_NE(WordsOf("RootNotice"), "");
}

// Unlike an arena not yet reached, a closed one lets the tap through its slot in spite of the
// mark: the count goes to 1 while the notice is given. The menu's handler must then refuse it too,
// so no panel is pushed.
TEST_F(UIQuickMenuViewTest, AnArenaClosedOnBothSidesKeepsItsMarkSaysSoAndOpensNothing) {
    CloseContents([](vantel::ContentsLock& lock) {
        lock.arena = true;
        lock.serverArena = true;
    });
    UIQuickMenuViewSlot& arena = CountingSlotOf(QuickMenuType::Arena);
    EXPECT_TRUE(IsMarkShown(arena));
    arena.OnBtnClick();
    EXPECT_EQ(WordsOf("RootNotice"), Localization::Dev(TextId{10343}));
    EXPECT_EQ(passedOn, 1);
    menu->OnBtnClick(arena);
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), nullptr);
}

// The grid asks whether the festival is over each time it is drawn, which the player did not ask.
TEST_F(UIQuickMenuViewTest, AFestivalClosedOrOutOfReachLeavesTheGridWithoutANotice) {
    VirtualDevice& device = Device::Install<VirtualDevice>();
    // Each function both closes and opens again, so the festival is held back by the lock alone in
    // the first round and by the lost network alone in the second.
    const std::function<void(bool)> closings[] = {
        [](bool closed) {
            CloseContents([closed](vantel::ContentsLock& lock) { lock.thanksGivingEvent = closed; });
        },
        [&device](bool closed) { device.isNetworkReachable = !closed; },
    };
    for (const auto& close : closings) {
        close(true);
        menu->Show();
        // Marks the state as changed, so that the next frame draws the grid once more after
        // Show(); neither drawing may leave a notice.
        StateChanges::Note();
        Step();
        EXPECT_THAT(menu->SortedTypeList(), Not(Contains(QuickMenuType::THANKS_GIVING_EVENT)));
        EXPECT_EQ(LastNotice(), "");
        // Undone before the next round, or the second reason would be tested with the first still
        // in force.
        close(false);
    }
}

TEST_F(UIQuickMenuViewTest, SleepModeFromTheMenuOpensTheNormalScreen) {
    menu->OnBtnClick(SlotOf(QuickMenuType::SLEEP_MODE));
    UISleepMode& sleep = views->SleepMode();
    EXPECT_TRUE(sleep.ActiveSelf());
    EXPECT_TRUE(sleep.IsSleepMode());
    // Sleep mode is on, yet the screen is not in its hidden state.
    EXPECT_FALSE(sleep.IsScreenHided());
}

}  // namespace
}  // namespace ember
