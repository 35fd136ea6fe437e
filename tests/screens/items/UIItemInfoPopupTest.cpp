/*
 * Opens the item popup for one kind of item after another, taps its buttons and checks what was
 * spent, what was gained and whether the popup stayed open. The fixture puts item rows whose
 * LinkType and LinkId decide what using them does, and Open gives the player a stack and pushes
 * the popup for it. From there the rules for skills, buffs, stat books and missions change the
 * shared player state, which the tests read back. Confirmations and other screens come up over the
 * popup, so the panel stack tells what is open.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/texts/Localization.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/notices/IconNotice.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SummonRows.h"
#include "tables/shared/ChanceImageRows.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/NameTexts.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr int64_t SLASH = 8801;
constexpr int64_t SLASH_BOOK = 8901;
constexpr int64_t GRADE_THREE_BOOK = 8902;
constexpr int64_t POTION = 8903;
constexpr int64_t WEAPON_CASE = 8904;
constexpr int64_t STAT_BOOK = 8905;
constexpr int64_t STRENGTH_BOOK = 77;
constexpr int64_t EXP_POTION = 8906;
constexpr int64_t SOCKET_DRILL = 8907;
constexpr int64_t CHANCE_CASE = 8908;
constexpr int64_t BADLY_PUBLISHED_CASE = 8909;
constexpr int64_t SECRET_CASE = 8910;
/// A consumable that no screen here uses.
constexpr int64_t UNUSABLE = 8911;
constexpr int64_t BLESSED_SCROLL = 8912;
constexpr int64_t SLEEPING_PILL = 8913;
constexpr int CHANCE_GROUP = 7;
constexpr int BAD_CHANCE_GROUP = 8;
constexpr int64_t POWDER = GameVariables::MagicPowderId;
constexpr auto EXP_BUFF = BuffEffectType::POTION_EXP_UP;
constexpr TextId BOOK_MASTERED_TEXT{11759};
constexpr TextId POWDER_GAINED_TEXT{10113};

// Counts the notices on screen whose first text equals the given words, so that a test can tell
// one notice from several alike.
int NoticesReading(const std::string& text) {
    int shown = 0;
    for (const UINoticeDefault* notice : Node::FindComponents<UINoticeDefault>()) {
        shown += Ref(notice->GetNode().GetComponentInChildren<Text>())->PlainText() == text ? 1 : 0;
    }
    return shown;
}

class UIItemInfoPopupTest : public UITest {
protected:
    UIItemInfoPopupTest() {
        // Leaves the client's own tables out, so that the rows put below are what the popup finds
        // for items, stat books and skills.
        UseShippedTables(user, {.clientTables = false});
        constexpr ItemType USABLE = ItemType::CONSUMABLE;
        // The two skill books teach the same skill and differ in grade, on which the powder from
        // disassembling depends. UNUSABLE has the link type NONE. The last three rows have no link
        // but a chance group: one published well, one published badly, and -1 for none.
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = SLASH_BOOK,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .Grade = 1,
                  .LinkType = ItemLinkType::SKILL_BOOK,
                  .LinkId = SLASH},
                 {.Id = GRADE_THREE_BOOK,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .Grade = 3,
                  .LinkType = ItemLinkType::SKILL_BOOK,
                  .LinkId = SLASH},
                 {.Id = POTION,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .LinkType = ItemLinkType::BUFF_POTION,
                  .LinkId = static_cast<int>(EXP_BUFF)},
                 {.Id = POWDER, .ResName = "gallery_gem", .Type = ItemType::COST},
                 {.Id = STAT_BOOK,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .LinkType = ItemLinkType::STAT_BOOK,
                  .LinkId = STRENGTH_BOOK},
                 {.Id = SOCKET_DRILL,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .LinkType = ItemLinkType::ADD_SOCKET_TO_EQUIPMENT},
                 {.Id = UNUSABLE, .ResName = "gallery_gem", .Type = USABLE, .LinkType = ItemLinkType::NONE},
                 {.Id = BLESSED_SCROLL,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .LinkType = ItemLinkType::BLESSED_EQUIPMENT_UPGRADE},
                 {.Id = EXP_POTION,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .LinkType = ItemLinkType::OFFLINE_EXP_POTION_1_HOUR},
                 {.Id = SLEEPING_PILL,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .LinkType = ItemLinkType::OFFLINE_REWARD},
                 {.Id = WEAPON_CASE,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .LinkType = ItemLinkType::SUMMON_ITEM,
                  .LinkId = 1},
                 {.Id = CHANCE_CASE, .ResName = "gallery_gem", .Type = USABLE, .ChanceGroupId = CHANCE_GROUP},
                 {.Id = BADLY_PUBLISHED_CASE,
                  .ResName = "gallery_gem",
                  .Type = USABLE,
                  .ChanceGroupId = BAD_CHANCE_GROUP},
                 {.Id = SECRET_CASE, .ResName = "gallery_gem", .Type = USABLE, .ChanceGroupId = -1}});
        PutRows(TableManager::StatBookInfoTable(),
                {{.Id = STRENGTH_BOOK, .Grade = 1, .StatType = StatType::ADD_STR, .StatValue = 5}});
        // A highest level of 2 keeps the number of copies needed small, which the test of the
        // skill books relies on.
        PutRows(TableManager::SkillInfoTable(),
                {{.Id = SLASH, .Grade = 1, .SkillType = SkillType::ATTACK, .MaxLevel = 2}});
    }

    // The same number goes into the player's stack and into the popup, so both agree at the
    // opening. Tests that want them to differ change the stack afterwards.
    UIItemInfoPopup& Open(int64_t itemId, int held) {
        user.Items().SetItem(itemId, held);
        Ref<UIItemInfoPopup> popup = PushPanel<UIItemInfoPopup>();
        popup->SetUI(itemId, held, /*canUseItem=*/true);
        return *popup;
    }

    Decimal Held(int64_t itemId) const { return user.Items().GetItemCount(itemId); }

    // True while any panel is on the stack, not just this popup, so a test that expects false also
    // proves that no other screen was left open.
    static bool IsOpen() { return !UIPanelStackManager::Instance().IsEmpty(); }
    static UIManagedPanel* TopPanel() { return UIPanelStackManager::Instance().GetLastPanel(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIItemInfoPopupTest, SkillBooksTeachOnlyTheCopiesThatTheHighestLevelStillNeeds) {
    user.Skills().AddSkill(SLASH);
    // Read before any book is used, since using them brings it down to 0.
    const int needed = user.Skills().GetRemainSkillCountForMaxLevel(SLASH);
    ASSERT_GT(needed, 0);
    // Fewer than the 10 books held, so that some must be left over. If 3 were needed, using all
    // would spend 3 and keep 7.
    ASSERT_LT(needed, 10);

    Open(SLASH_BOOK, 10);
    Tap("allUseBtn");

    EXPECT_EQ(user.Skills().GetRemainSkillCountForMaxLevel(SLASH), 0);
    EXPECT_EQ(Held(SLASH_BOOK), 10 - needed);

    // The skill needs no more copies now, so a further use must leave the stack alone.
    Tap("oneUseBtn");
    EXPECT_EQ(Held(SLASH_BOOK), 10 - needed);
}

TEST_F(UIItemInfoPopupTest, UsingWhatIsNoLongerHeldSpendsNothing) {
    Open(SLASH_BOOK, 3);
    // The stack is emptied behind the open popup, which was told 3. The use has to go by what is
    // held at the tap, or it would teach a skill for nothing.
    user.Items().SetItem(SLASH_BOOK, 0);
    Tap("oneUseBtn");

    EXPECT_FALSE(user.Skills().HasSkill(SLASH));
    EXPECT_TRUE(IsOpen());
}

TEST_F(UIItemInfoPopupTest, TheCustomFormOnlyRunsItsCallback) {
    user.Items().SetItem(POTION, 2);
    int calls = 0;
    // The last argument replaces the normal use: the callback runs once, the popup closes and both
    // potions are still held.
    PushPanel<UIItemInfoPopup>()->SetUI(POTION, 2, true, true, [&calls] { ++calls; });
    Tap("UseBtn");

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Held(POTION), 2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIItemInfoPopupTest, DisassemblingEveryBookGivesPowderForEach) {
    Open(GRADE_THREE_BOOK, 4);
    Tap("disassembleBtn");
    // Of the two answers, the second takes the whole stack apart and the first a single book.
    Tap("second");

    EXPECT_EQ(Held(GRADE_THREE_BOOK), 0);
    // A book of grade 3 gives 250 powder, so 4 books give 1000.
    EXPECT_EQ(Held(POWDER), 4 * 250);
    // One notice tells all the powder that the books gave.
    const std::string powderName = CommonUI::GetItemName(POWDER);
    EXPECT_TRUE(IsTextShown(Localization::Dev(POWDER_GAINED_TEXT, powderName, 4 * 250)));
    EXPECT_FALSE(IsTextShown(Localization::Dev(POWDER_GAINED_TEXT, powderName, 250)));
}

TEST_F(UIItemInfoPopupTest, DisassemblingOneGradeOneBookGivesTwoHundred) {
    Open(SLASH_BOOK, 2);
    Tap("disassembleBtn");
    Tap("first");

    // One of the 2 books is left, and a book of grade 1 gives 200 powder where one of grade 3
    // gives 250.
    EXPECT_EQ(Held(SLASH_BOOK), 1);
    EXPECT_EQ(Held(POWDER), 200);
}

TEST_F(UIItemInfoPopupTest, BooksAreKeptWhileTheTrainingAsksForASkillToBeLearnt) {
    constexpr int64_t LEARN_MISSION = 7001;
    PutRows(TableManager::TrainingMissionInfoTable(), {{.Id = LEARN_MISSION,
                                                        .MissionType = TrainingMissionType::LEARN_SKILL,
                                                        .MissionSubValue = SLASH,
                                                        .MissionValue = 1}});
    // Sets the mission as the current one with none of its 1 required step done. While it waits
    // for this skill, the books must not be lost to disassembling.
    user.TrainingMissions().SetTrainingMission(LEARN_MISSION, 0);

    Open(SLASH_BOOK, 2);
    Tap("disassembleBtn");

    // The tap is turned down before the choice between one and all is offered, so no confirmation
    // comes up.
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_EQ(Held(SLASH_BOOK), 2);
}

TEST_F(UIItemInfoPopupTest, APotionWhoseBuffRunsAsksBeforeItIsDrunk) {
    Open(POTION, 2);
    Tap("UseBtn");
    // No buff runs yet, so the first potion is drunk without a question and the popup closes.
    EXPECT_TRUE(user.Buffs().HasBuffEffect(EXP_BUFF));
    EXPECT_EQ(Held(POTION), 1);
    EXPECT_FALSE(IsOpen());

    Open(POTION, 1);
    // The buff from the first potion still runs, so this tap brings up a question and the last
    // potion is not spent until it is answered.
    Tap("UseBtn");
    EXPECT_EQ(Held(POTION), 1);
    ASSERT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    Tap("first");
    EXPECT_EQ(Held(POTION), 0);
    // Both potions count for the event, the one drunk at once and the one drunk after the
    // question.
    EXPECT_EQ(user.EventLogs().GetNewUserEventQuestCount(vantel::MissionPassMissionType::ExpPotion), 2);
}

TEST_F(UIItemInfoPopupTest, StatBooksAreSpentOnlyForTheReadingsThatTheBookStillAllows) {
    const int readable = StatBookRules::GetMaxStatBookUseCount(STRENGTH_BOOK);
    user.Items().SetItem(STAT_BOOK, 1);
    UseStatBookErrorType error = UseStatBookErrorType::NONE;
    // Brings the book to two readings below its cap. Of the 10 copies given next, 2 can still be
    // read and 8 must be left.
    for (int i = 0; i < readable - 2; ++i) {
        ASSERT_TRUE(user.StatBooks().UseStatBook(STAT_BOOK, error));
    }

    Open(STAT_BOOK, 10);
    Tap("allUseBtn");

    EXPECT_EQ(user.StatBooks().GetStatBookLevel(STRENGTH_BOOK), readable);
    EXPECT_EQ(Held(STAT_BOOK), 8);
    // The book at its cap is told once, not once for each copy left.
    EXPECT_EQ(NoticesReading(Localization::Dev(BOOK_MASTERED_TEXT)), 1);
}

// Without a stage to fight on there is no experience to grant, so no potion may be spent for it.
TEST_F(UIItemInfoPopupTest, PotionsAndPillsThatGrantNothingWithoutAStageAreKept) {
    for (const int64_t item : {EXP_POTION, SLEEPING_PILL}) {
        Open(item, 3);
        Tap("allUseBtn");

        EXPECT_EQ(Held(item), 3) << item;
        EXPECT_TRUE(IsOpen()) << item;
        // Clears the popup that stayed open, so that the next round's IsOpen does not see it.
        UIPanelStackManager::Instance().PopPanelAll();
        Step();
    }
}

TEST_F(UIItemInfoPopupTest, UsingTenBoxesWhileHoldingThreeOpensThree) {
    // Each case holds one powder.
    PutRows(TableManager::SummonItemInfoTable(), {{.Id = 1, .GroupNo = 1, .ItemId = POWDER, .ItemCount = 1}});
    Open(WEAPON_CASE, 3);
    Tap("allUseBtn");

    EXPECT_EQ(Held(WEAPON_CASE), 0);
    EXPECT_EQ(Held(POWDER), 3);
}

TEST_F(UIItemInfoPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    struct Change {
        const char* what;
        int64_t itemId;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a case drops in the fight behind it", WEAPON_CASE,
         [&] {
             // A drop in the fight does two things, adding the item and announcing it by an event,
             // and both are done here.
             user.Items().AddItemCount(WEAPON_CASE, 1, LogSourceType::item_use);
             UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{WEAPON_CASE, 1});
         }},
        {"a case is spent elsewhere", WEAPON_CASE,
         [&] { user.Items().UseItem(WEAPON_CASE, 2, LogSourceType::item_use); }},
        {"the book's skill is learnt elsewhere", SLASH_BOOK, [&] { user.Skills().AddSkill(SLASH); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Every round starts from 3 again, whatever the round before it added or spent.
        user.Items().SetItem(change.itemId, 3);
        // The held count is read at each opening, not captured once, so a popup opened after the
        // change is given the new number. The explicit return type keeps a reference to the panel
        // from being turned into a copy.
        const auto openForUse = [&]() -> UIManagedPanel& {
            Ref<UIItemInfoPopup> popup = PushPanel<UIItemInfoPopup>();
            popup->SetUI(change.itemId, Held(change.itemId), /*canUseItem=*/true);
            return *popup;
        };
        ExpectFollowsTheState(openForUse, change.make);
    }
}

TEST_F(UIItemInfoPopupTest, ARewardsPopupKeepsTheRewardsCountWhateverIsHeld) {
    // With canUseItem false the popup describes a reward of 1, and the 5 cases that the player
    // then holds must not replace that number.
    PushPanel<UIItemInfoPopup>()->SetUI(WEAPON_CASE, 1, /*canUseItem=*/false);
    user.Items().SetItem(WEAPON_CASE, 5);
    Step();
    EXPECT_EQ(WordsOf("CountText", &Shown("ItemSlot")), "1");
}

TEST_F(UIItemInfoPopupTest, ABookShowsItsSkillAndAnyOtherItemItsIcon) {
    Open(SLASH_BOOK, 1);
    EXPECT_TRUE(Shown("SkillBookPage").ActiveInHierarchy());
    // The page expected to be hidden is searched for from the top panel, since Shown would throw
    // for it.
    EXPECT_FALSE(TopPanel()->GetNode().FindDescendant("InfoPage")->ActiveInHierarchy());

    Open(POTION, 1);
    EXPECT_TRUE(Shown("InfoPage").ActiveInHierarchy());
    EXPECT_FALSE(TopPanel()->GetNode().FindDescendant("SkillBookPage")->ActiveInHierarchy());
}

TEST_F(UIItemInfoPopupTest, TheChancesOfABoxOpenInTheBrowserWhereTheyArePublished) {
    const auto shared = UseShippedTables({.clientTables = false});
    // The first row has full addresses and the second bare file names, which a browser could not
    // open. Each lists the English image before the Korean one.
    shared->ingameChanceImageData.Replace(
        {{.id = 1,
          .groupId = CHANCE_GROUP,
          .localizedImageUrls = {"https://chances.test/en.png", "https://chances.test/ko.png"}},
         {.id = 2, .groupId = BAD_CHANCE_GROUP, .localizedImageUrls = {"en.png", "ko.png"}}});
    // Stands in for the real device and records the addresses it is asked to open. It has to be
    // installed before the first tap on the button.
    const VirtualDevice& device = Device::Install<VirtualDevice>();

    Open(SECRET_CASE, 1);
    // This case has chance group -1, so there is no button at all and looking for it throws.
    EXPECT_THROW(Shown("ChanceButton"), std::exception);
    Open(BADLY_PUBLISHED_CASE, 1);
    Tap("ChanceButton");
    // The button is there for the badly published group, but tapping it must not send a bare file
    // name to the browser.
    EXPECT_TRUE(device.openedUrls.empty());
    Open(CHANCE_CASE, 1);
    Tap("ChanceButton");
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://chances.test/en.png"});
}

TEST_F(UIItemInfoPopupTest, KindsThatCannotBeUsedHereOfferNoButtons) {
    Open(UNUSABLE, 3);

    // The whole group of use buttons is hidden, so looking it up throws.
    EXPECT_THROW(Shown("useBtnGroup"), std::exception);
}

TEST_F(UIItemInfoPopupTest, ASocketDrillOrAScrollOpensItsScreenAndComesBackWhileOneIsLeft) {
    struct Case {
        int64_t item;
        const char* screen;
    };
    for (const Case& use :
         {Case{SOCKET_DRILL, "UIAddSocketPopup"}, Case{BLESSED_SCROLL, "UIBlessedEquipmentUpgradePopup"}}) {
        SCOPED_TRACE(use.screen);
        Open(use.item, 1);
        Tap("UseBtn");

        EXPECT_EQ(TopPanel(), UIManagedPanel::Get(use.screen));
        // Going to the other screen spends nothing by itself, so the single item is still held and
        // the popup comes back on the way out.
        EXPECT_EQ(Held(use.item), 1);
        PressBack();
        EXPECT_EQ(TopPanel(), UIManagedPanel::Get("UIItemInfoPopup"));

        Tap("UseBtn");
        // The item is used up while the other screen is on top. Going back then finds nothing left
        // to use, so the popup closes too and the stack is empty.
        user.Items().SetItem(use.item, 0);
        PressBack();
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(UIItemInfoPopupTest, AStatBookOfAFractionalStatTellsTheFractionGained) {
    constexpr int64_t HALF_POINT_BOOK = 78;
    PutRows(TableManager::StatBookInfoTable(),
            {{.Id = HALF_POINT_BOOK, .Grade = 6, .StatType = StatType::FINAL_DMG, .StatValue = 0.5}});
    // Puts the row of STAT_BOOK again under the same id, so that the item now leads to the
    // half-point book instead of the strength book.
    PutRows(TableManager::ItemInfoTable(), {{.Id = STAT_BOOK,
                                             .ResName = "gallery_gem",
                                             .Type = ItemType::CONSUMABLE,
                                             .LinkType = ItemLinkType::STAT_BOOK,
                                             .LinkId = HALF_POINT_BOOK}});
    Open(STAT_BOOK, 1);
    Tap("oneUseBtn");

    ASSERT_EQ(user.StatBooks().GetStatBookLevel(HALF_POINT_BOOK), 1);
    std::vector<std::string> words;
    // Gathers the words of all item notices, so the test does not depend on which text holds the
    // number. The gain is 0.5, and a gain cut to a whole number would not contain it.
    for (const UINoticeItem* notice : Node::FindComponents<UINoticeItem>()) {
        for (const Text* text : notice->GetNode().GetComponentsInChildren<Text>()) {
            words.push_back(text->PlainText());
        }
    }
    EXPECT_THAT(words, testing::Contains(testing::HasSubstr("0.5"))) << testing::PrintToString(words);
}

}  // namespace
}  // namespace ember
