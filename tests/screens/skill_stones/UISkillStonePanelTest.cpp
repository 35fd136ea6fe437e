/*
 * Checks the skill stone panel with its compose page, popups and store, over the shipped tables
 * and a player who has opened the content. Tests give stones, items or filters through the
 * player's rules and saved options, open a screen, then tap its nodes or call its handlers, and
 * compare the stones and items held with what the screen lists. Stones are told apart by the key
 * each gets when given, since several can be of the same kind. Screens that should follow outside
 * changes are opened first and changed behind their back.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/options/OptionManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "engine/base/Unicode.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/skill_stones/SkillStonePresetRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/common_popups/UICommonInputPopup.h"
#include "screens/skill_stones/UISkillStoneInfoPopup.h"
#include "screens/skill_stones/UISkillStoneListPopup.h"
#include "screens/skill_stones/UISkillStoneOptionPopup.h"
#include "screens/skill_stones/UISkillStonePanel.h"
#include "screens/skill_stones/UISkillStonePanelComposePage.h"
#include "screens/skill_stones/UISkillStonePresetPopup.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "screens/store/UIStoreViewSlot.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

/// The look of a button whose action is refused.
constexpr const char* REFUSED_LOOK = "button_off";
constexpr int64_t TOPAZ = GameVariables::TopazId;
// The price of all TOPAZ_DRAWS draws together, not of one.
constexpr int TOPAZ_PRICE = GameVariables::SummonSkillStoneCost11;
constexpr int TOPAZ_DRAWS = 11;
constexpr int64_t FIRST_SKILL = 11;
// Its text on screen is the sign that the result of composing is being shown.
constexpr TextId COMPOSED_DESC_TEXT{10826};
/// A stage past every content that opens by the adventure.
constexpr int64_t FAR_STAGE = 19990010;
constexpr int HIGH_LEVEL = 1000;

// Builds a stone's table id: grade 6, kind 3 gives 7000 + 60 + 3 = 7063. The kind has to stay
// below 10, or it runs into the next grade: grade 1, kind 11 would give 7021, which is grade 2,
// kind 1.
int64_t StoneOf(int grade, int kind) {
    return 7000 + 10 * grade + kind;
}

class UISkillStonePanelTest : public UITest {
protected:
    UISkillStonePanelTest() {
        UseShippedTables(*player);
        SecuredPrefs::Init();
        // Stage, opening mark and level are all set beforehand, so that no condition for opening
        // the content stands between a test and the panel.
        player->Records().userStageInfo.LastAdventureStageId = FAR_STAGE;
        player->Flags().AddIsShowContentsOpenPopup(ContentsOpenType::SKILL_STONE);
        player->Character().SetUserLevel(HIGH_LEVEL);
    }

    // Returns the new stone's key by reading the end of the list, which holds as long as stones
    // are appended there. Two calls with the same id give twins with different keys.
    int64_t Give(int64_t stoneId) {
        player->SkillStones().AddSkillStone(stoneId);
        return player->SkillStones().GetSkillStoneDataList().back().DBKey;
    }

    // Pushes the panel and hands back the one found by its type. Filters and stones that should
    // count from the first look are set before this call.
    UISkillStonePanel& Open() {
        PushPanel<UISkillStonePanel>();
        return *UIManagedPanel::Get<UISkillStonePanel>();
    }

    /// The panel's compose page, holding `count` stones of the first grade.
    UISkillStonePanelComposePage& OpenComposePage(int count) {
        for (int i = 0; i < count; ++i) {
            Give(StoneOf(1, 1));
        }
        // The stones are given before this, so the page already has them when it comes up.
        Open();
        Tap("ComposeBtn");
        return *Node::FindComponents<UISkillStonePanelComposePage>().front();
    }

    // Goes the player's way, through the confirm: the button asks, and the tap on "buy" answers.
    // The purse has to be filled before the call.
    void SummonWithTopaz() {
        Open().OnGachaBtnClick();
        Tap("buy");
    }

    // Declared before the player, so it is made first and let go last.
    Ref<QXVantelManager> session = Make<QXVantelManager>();
    Ref<UserInfoManager> player = Make<UserInfoManager>();
};

TEST_F(UISkillStonePanelTest, ListsTheHighestGradeFirstAndTwinsByKey) {
    const int64_t low = Give(StoneOf(1, 1));
    const int64_t firstTwin = Give(StoneOf(6, 2));
    const int64_t secondTwin = Give(StoneOf(6, 2));
    const int64_t high = Give(StoneOf(6, 3));

    // Grade 6 comes before grade 1, and within it 7063 before 7062. The twins of 7062 follow the
    // order in which they were given, as the lower key goes first.
    EXPECT_EQ(Open().SortedStoneDBKeyList(), (std::vector<int64_t>{high, firstTwin, secondTwin, low}));
}

TEST_F(UISkillStonePanelTest, ATappedStoneOpensItsDetails) {
    const int64_t stone = Give(StoneOf(3, 2));
    Open();
    // Only one stone is held, so the slot's name is enough to find it.
    Tap("UISkillStoneSlot");

    Ref<UISkillStoneInfoPopup> info = UIManagedPanel::Get<UISkillStoneInfoPopup>();
    ASSERT_TRUE(info->ActiveInHierarchy());
    EXPECT_EQ(info->StoneDBKey(), stone);
}

TEST_F(UISkillStonePanelTest, AFilterThatLetsNothingThroughShowsTheEmptyText) {
    Give(StoneOf(1, 1));
    // An empty list of effects lets no stone pass. It is saved before the panel opens, so the
    // first fill already uses it.
    CommonGame::SaveSkillStoneOptionList(GameVariables::SkillStonePanelOptionIndex, {});

    EXPECT_TRUE(Open().SortedStoneDBKeyList().empty());
    EXPECT_TRUE(Shown("EmptySkillStoneTextObj").ActiveInHierarchy());
}

TEST_F(UISkillStonePanelTest, TheTopazSummonDrawsElevenAndPaysForThem) {
    // Exactly one price is put in, so an empty purse afterwards means that it was charged once and
    // in full.
    player->Items().AddItemCount(TOPAZ, TOPAZ_PRICE, LogSourceType::none);
    SummonWithTopaz();

    EXPECT_EQ(player->SkillStones().GetUserSkillStoneCount(), TOPAZ_DRAWS);
    EXPECT_EQ(player->Items().GetItemCount(TOPAZ), 0);
}

TEST_F(UISkillStonePanelTest, WithoutTicketsTheSecondSummonIsTheLargerOne) {
    Open();
    const Node& tableButton = Shown("GachaSummonBtn");

    // The words are looked up under this button alone, as other summon buttons may have texts of
    // the same name. The cost comes to 3,150 / 35 = 90 for each draw.
    EXPECT_EQ(WordsOf("_textTitle", &tableButton), "Summon 35");
    EXPECT_EQ(WordsOf("_textCost", &tableButton), "3,150");
}

TEST_F(UISkillStonePanelTest, BackFromTheComposePageShowsTheStonesAgain) {
    // The page's node is taken while it is in view, because it has to be checked after it is
    // hidden.
    const Node& composePage = OpenComposePage(1).GetNode();
    PressBack();

    EXPECT_TRUE(Shown("DefaultPage").ActiveInHierarchy());
    EXPECT_FALSE(composePage.ActiveInHierarchy());
}

TEST_F(UISkillStonePanelTest, ATableSummonChargesThePriceItsConfirmShowed) {
    constexpr int64_t TICKET = 135;
    constexpr int TABLE_PRICE = 1000;
    player->Items().SetItem(TOPAZ, TABLE_PRICE);
    // Only opens the confirm; the payment is made at the tap below, which leaves time for the
    // tickets to arrive in between.
    Open().OnSummon(static_cast<int>(TOPAZ), TABLE_PRICE, TOPAZ_DRAWS);
    // Tickets that come while the confirm is open are not spent in place of the topaz it asked for.
    player->Items().SetItem(TICKET, TOPAZ_DRAWS);
    Tap("buy");

    EXPECT_EQ(player->Items().GetItemCount(TOPAZ), 0);
    // The eleven tickets would have covered all eleven draws, so finding them untouched shows that
    // the payment was settled when the confirm opened.
    EXPECT_EQ(player->Items().GetItemCount(TICKET), TOPAZ_DRAWS);
}

TEST_F(UISkillStonePanelTest, DrawsThatComeUpEmptyAreNotPaidFor) {
    // Grade 1, the likeliest, has no stone to draw: those draws give nothing and cost nothing.
    Table<SkillStoneInfoData> rows;
    // Copies each row that is not of grade 1 under its own id, so the other stones are drawn as in
    // the shipped table.
    for (const auto& [id, row] : TableManager::SkillStoneInfoTable()) {
        if (row.Grade != 1) {
            rows.Add(id, row);
        }
    }
    ReplaceRows(TableManager::SkillStoneInfoTable(), rows);
    player->Items().AddItemCount(TOPAZ, TOPAZ_PRICE, LogSourceType::none);
    SummonWithTopaz();

    const int drawn = player->SkillStones().GetUserSkillStoneCount();
    // At least one draw has to come up empty, or the price below would be the full one and prove
    // nothing.
    ASSERT_LT(drawn, TOPAZ_DRAWS);
    // Multiplies before dividing, so whole numbers lose less: for a price of 1000 and 8 stones,
    // 8000 / 11 = 727 is paid and 273 is left, whereas dividing first would charge 90 * 8 = 720.
    EXPECT_EQ(player->Items().GetItemCount(TOPAZ), TOPAZ_PRICE - TOPAZ_PRICE * drawn / TOPAZ_DRAWS);
}

TEST_F(UISkillStonePanelTest, AShortPurseDrawsNothing) {
    // One topaz short: the summon is refused as a whole and is not cut down to the draws the purse
    // could pay for.
    player->Items().AddItemCount(TOPAZ, TOPAZ_PRICE - 1, LogSourceType::none);
    SummonWithTopaz();

    EXPECT_EQ(player->SkillStones().GetUserSkillStoneCount(), 0);
    EXPECT_EQ(player->Items().GetItemCount(TOPAZ), TOPAZ_PRICE - 1);
}

TEST_F(UISkillStonePanelTest, AFullStorageRefusesBeforeAsking) {
    for (int i = 0; i < GameVariables::MaxSkillStoneCount; ++i) {
        Give(StoneOf(1, 1));
    }
    // The price is in the purse, so the full storage is the only reason left to refuse.
    player->Items().AddItemCount(TOPAZ, TOPAZ_PRICE, LogSourceType::none);
    // No tap on "buy" follows, since the notice has to come in place of the confirm.
    Open().OnGachaBtnClick();

    EXPECT_TRUE(IsTextShown("Your skill stone storage is full."));
}

TEST_F(UISkillStonePanelTest, ComposingAllStopsBelowTheTargetGrade) {
    for (int i = 0; i < 8; ++i) {
        Give(StoneOf(5, 1));
    }
    UISkillStonePanel& panel = Open();
    // Each round tries the lowest grade first and moves on to the next only when that one has
    // nothing to compose. The loop ends when grades 1 to 4 all refuse, which here is at once.
    while (panel.ComposeSkillStone(1) || panel.ComposeSkillStone(2) || panel.ComposeSkillStone(3) ||
           panel.ComposeSkillStone(4)) {
    }
    // Up to grade 5, grade 5 stones are left as they are.
    EXPECT_EQ(player->SkillStones().GetUserSkillStoneCount(), 8);
    // One call takes every full group of four of that grade: 8 / 4 = 2 stones come out.
    EXPECT_TRUE(panel.ComposeSkillStone(5));
    EXPECT_EQ(player->SkillStones().GetUserSkillStoneCount(), 2);
}

TEST_F(UISkillStonePanelTest, NineChosenStonesMakeRowsOfFourFourAndOne) {
    UISkillStonePanelComposePage& page = OpenComposePage(9);
    for (UISkillStoneSlot* slot : Node::FindComponents<UISkillStoneSlot>()) {
        // Skips slots out of view and those with key 0, which hold no stone. The clicks stop once
        // a third row exists, which the ninth stone starts after 4 + 4, so no further slot is
        // clicked.
        if (slot->ActiveInHierarchy() && slot->SkillStoneDBKey() != 0 &&
            page.SortedComposeDataList().size() < 3) {
            page.OnSkillStoneSlotClick(*slot);
        }
    }
    // Stops the test here if the third row is missing, as it is read next.
    ASSERT_EQ(page.SortedComposeDataList().size(), 3u);
    EXPECT_EQ(page.SortedComposeDataList()[2].StoneList.size(), 1u);

    // Eight of the nine stones are used up and two are made: 9 - 8 + 2 = 3.
    page.OnComposeBtnClick();
    // Two rows of four became two stones; the single one is left.
    EXPECT_EQ(player->SkillStones().GetUserSkillStoneCount(), 3);
}

TEST_F(UISkillStonePanelTest, ComposingAllOnThePageSavesThenShowsWhatItMade) {
    UISkillStonePanelComposePage& page = OpenComposePage(8);
    page.ComposeSkillStones();
    Step();
    // One frame after composing, the save is still waiting, so the result must not be on screen
    // yet.
    EXPECT_FALSE(IsTextShown(Localization::Dev(COMPOSED_DESC_TEXT)));

    // One second more than the delay, so the save has had its turn.
    StepSeconds(GameVariables::SaveDataToServerDelay + 1);
    // Eight stones of grade 1 make two of grade 2, too few for another group of four.
    EXPECT_EQ(player->SkillStones().GetUserSkillStoneCount(), 2);
    EXPECT_TRUE(IsTextShown(Localization::Dev(COMPOSED_DESC_TEXT)));
}

TEST_F(UISkillStonePanelTest, AStoneListPutsTheSocketedStoneFirstAndOneOfEachKind) {
    // The skill has to be owned before a stone can be put into it.
    player->Skills().AddSkill(FIRST_SKILL);
    const int64_t socketed = Give(StoneOf(1, 1));
    // Filled by the call to tell why a stone was refused; the returned bool is enough here.
    EquipSkillStoneErrorType error{};
    ASSERT_TRUE(player->SkillStones().EquipSkillStone(socketed, FIRST_SKILL, error));
    const int64_t first = Give(StoneOf(6, 3));
    // A twin of the stone before it, which the list is to leave out.
    Give(StoneOf(6, 3));
    const int64_t other = Give(StoneOf(2, 1));
    // A stone of another attack skill does not fit this one.
    Give(StoneOf(6, 4));
    // The filter keeps out the socketed stone's effect, which still shows.
    CommonGame::SaveSkillStoneOptionList(
        GameVariables::SkillStoneListPopupOptionIndex,
        {SkillStoneEffectType::ADD_DAMAGE_TO_BOSS_MONSTER, SkillStoneEffectType::HEAL_PER_ATTACK,
         SkillStoneEffectType::MOD_POWER});

    Ref<UISkillStoneListPopup> list = PushPanel<UISkillStoneListPopup>();
    list->SetUI(FIRST_SKILL);

    // The socketed stone leads although it is of grade 1, then come 7063 and 7021 by falling
    // grade. Of the twins, the one given first stands for the kind.
    EXPECT_EQ(list->SortedDBKeyList(), (std::vector<int64_t>{socketed, first, other}));
}

// A card of a list that showed a stone of the player's and is drawn again for a kind alone, as the result
// grid draws its stones, shows no mark of the stone before.
TEST_F(UISkillStonePanelTest, AKindOfStoneShowsNoMarkOfTheStoneTheCardShowedBefore) {
    const int64_t locked = Give(StoneOf(2, 1));
    player->SkillStones().SetSkillStoneLock(locked, true);
    auto& slot = *Show("<UISkillStoneSlot/>")->GetComponent<UISkillStoneSlot>();
    // With a key the slot shows that very stone of the player, including its lock.
    slot.SetUI(StoneOf(2, 1), locked, nullptr, nullptr);
    // The mark has to be lit first, or finding it dark after the second call would say nothing.
    ASSERT_TRUE(slot.GetNode().FindDescendant("LockObj")->ActiveInHierarchy());

    // Key 0 asks for the kind alone, so no stone is there to take a lock or a skill from.
    slot.SetUI(StoneOf(2, 1), 0, nullptr, nullptr);

    EXPECT_FALSE(slot.GetNode().FindDescendant("LockObj")->ActiveInHierarchy());
    EXPECT_FALSE(slot.GetNode().FindDescendant("EquipObj")->ActiveInHierarchy());
}

/// A preset saved into an empty row keeps the default name, and loading it puts its stone back and closes.
TEST_F(UISkillStonePanelTest, APresetPutsItsStonesBackAndAnEmptyOneRefuses) {
    player->Skills().AddSkill(FIRST_SKILL);
    const int64_t stone = Give(StoneOf(1, 1));
    EquipSkillStoneErrorType error{};
    // Socketed before the preset is saved, since the preset records what is socketed at that
    // moment.
    ASSERT_TRUE(player->SkillStones().EquipSkillStone(stone, FIRST_SKILL, error));
    Ref<UISkillStonePresetPopup> popup = PushPanel<UISkillStonePresetPopup>();
    const std::vector<UISkillStonePresetPopupSlot*> rows =
        Node::FindComponents<UISkillStonePresetPopupSlot>();
    // Rows count from 0 and presets from 1: rows[1] is preset 2 and rows[2] is preset 3, so three
    // rows are needed.
    ASSERT_GE(rows.size(), 3u);

    // Preset 3 has not been saved, so both loading and renaming it have to end in a notice.
    rows[2]->OnLoadBtnClick();
    EXPECT_EQ(LastNotice(), "This preset is empty.");
    popup->OnEditNameBtnClick(*rows[2]);
    EXPECT_EQ(LastNotice(), "Save the preset before renaming it.");

    popup->SaveSkillStonePreset(2);
    EXPECT_EQ(LastNotice(), "Saved into preset 2.");
    EXPECT_EQ(player->SkillStonePresets().GetSkillStonePresetName(2), "Preset 2");
    EXPECT_EQ(WordsOf("NameText", &rows[1]->GetNode()), "Preset 2");

    // Empties the skill, so that only loading the preset can put the stone back.
    player->SkillStones().UnequipSkillStone(stone);
    rows[1]->OnLoadBtnClick();
    EXPECT_TRUE(player->SkillStones().IsEquippedSkillStone(stone));
    EXPECT_EQ(LastNotice(), "Preset 2 loaded.");
    // A load that worked closes the popup, unlike the refused one above.
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(*popup));
}

// The rename takes as many letters as the game's other names; a longer name from a save is cut to its row.
TEST_F(UISkillStonePanelTest, APresetsNameStaysInsideItsRow) {
    // Forty of a wide letter, to be too long both in letters and in width.
    const std::string longName(40, 'W');
    Ref<UISkillStonePresetPopup> popup = PushPanel<UISkillStonePresetPopup>();
    // A preset can be renamed only after it has been saved.
    popup->SaveSkillStonePreset(1);
    UISkillStonePresetPopupSlot& row = *Node::FindComponents<UISkillStonePresetPopupSlot>().front();
    popup->OnEditNameBtnClick(row);
    Ref<UICommonInputPopup> input = UIManagedPanel::Get<UICommonInputPopup>();
    Shown("UserInputField", &input->GetNode()).GetComponent<TextInput>()->SetText(longName);
    // Both lengths are counted in UTF-16 units, so the shorter one shows that the field cut the
    // text and not that it was counted in another way.
    EXPECT_LT(Utf16Length(input->InputText()), Utf16Length(longName));

    // Goes straight to the rules, past the limit of the input field, and so stores all forty
    // letters.
    player->SkillStonePresets().SetSkillStonePresetName(1, longName);
    popup->RefreshUI();
    Step();
    const Text& name = *Shown("NameText", &row.GetNode()).GetComponent<Text>();
    EXPECT_FALSE(name.IsCutOff()) << name.PlainText();
}

TEST_F(UISkillStonePanelTest, TheFilterCannotBeLeftEmpty) {
    Ref<UISkillStoneOptionPopup> popup = PushPanel<UISkillStoneOptionPopup>();
    popup->SetUI(GameVariables::SkillStonePanelOptionIndex);
    // Leaves no effect ticked, so going back now would save a filter that hides every stone.
    popup->OnResetBtnClick();
    PressBack();

    // The refused step back has to leave the popup open for the player to tick something.
    EXPECT_TRUE(UIManagedPanel::Get<UISkillStoneOptionPopup>()->ActiveInHierarchy());
    EXPECT_TRUE(IsTextShown("Tick at least one effect."));
}

// A filter button always opens its picker, so with every effect let through it looks at rest rather than
// refused, and lights once the filter is narrowed.
TEST_F(UISkillStonePanelTest, EachFilterButtonLooksPressableAndLightsWhenNarrowed) {
    struct Screen {
        const char* what;
        int optionIndex;
        // Each screen is reached in its own way, so the way is stored as a call and can be run
        // twice, once for each state of the filter.
        std::function<void()> open;
        const char* button;
    };
    const std::vector<Screen> screens = {
        {"the panel", GameVariables::SkillStonePanelOptionIndex, [&] { Open(); }, "SkillStoneOptionBtn"},
        {"the compose page", GameVariables::SkillStoneComposePanelOptionIndex, [&] { OpenComposePage(1); },
         "OptionBtn"},
        {"a skill's stone list", GameVariables::SkillStoneListPopupOptionIndex,
         [&] { PushPanel<UISkillStoneListPopup>()->SetUI(FIRST_SKILL); }, "FilterBtn"},
    };
    // The stone list is opened for this skill. Giving it here is early enough, as the calls above
    // run only inside the loop.
    player->Skills().AddSkill(FIRST_SKILL);
    const auto spriteOf = [](const char* button) {
        return Ref(Shown(button).GetComponent<Image>())->GetSprite().Name();
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        // The filter starts unnarrowed here, which gives the look at rest to compare with. That is
        // not the same as saving an empty list, which lets nothing through.
        CommonGame::MakeEmptySkillStoneOptionList(screen.optionIndex);
        screen.open();
        const std::string atRest = spriteOf(screen.button);
        EXPECT_NE(atRest, REFUSED_LOOK);
        // Closes everything, so that the next opening draws the button from the newly saved filter
        // and no second button of that name is in view.
        UIPanelStackManager::Instance().PopPanelAll();

        CommonGame::SaveSkillStoneOptionList(screen.optionIndex, {SkillStoneEffectType::MOD_POWER});
        screen.open();
        // Two checks are needed: a refused look would also differ from the look at rest.
        EXPECT_NE(spriteOf(screen.button), atRest);
        EXPECT_NE(spriteOf(screen.button), REFUSED_LOOK);
        UIPanelStackManager::Instance().PopPanelAll();
    }
}

TEST_F(UISkillStonePanelTest, TheOpenPanelFollowsTheStonesTheTopazAndTheFilter) {
    // Given before any panel opens, so that the second change has a stone to take away.
    const int64_t held = Give(StoneOf(2, 1));
    player->Items().AddItemCount(TOPAZ, TOPAZ_PRICE, LogSourceType::none);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes run in this order on one player and add up. The filter comes last because, once
    // it hides every stone, a stone gained or lost would no longer show in the list.
    const std::vector<Change> changes = {
        {"a stone drops in the fight behind it", [&] { Give(StoneOf(3, 2)); }},
        {"a stone is given up elsewhere", [&] { player->SkillStones().RemoveSkillStone(held); }},
        {"the topaz is spent elsewhere", [&] { player->Items().UseItem(TOPAZ, 1, LogSourceType::none); }},
        {"the filter lets nothing through",
         [&] { CommonGame::SaveSkillStoneOptionList(GameVariables::SkillStonePanelOptionIndex, {}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); }, change.make);
    }
}

TEST_F(UISkillStonePanelTest, TheChosenTabOutlastsAChange) {
    const int64_t held = Give(StoneOf(1, 1));
    // The tab is taken from the stone's own row, so both stones given here belong on it.
    const SkillStoneType kind = TableManager::SkillStoneInfoTable().GetValue(StoneOf(1, 1))->StoneType;
    UISkillStonePanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(kind));
    Step();

    // A twin on the chosen tab: a redraw that fell back to another tab would show in CurStoneType.
    Give(StoneOf(1, 1));
    Step();

    EXPECT_EQ(panel.CurStoneType, kind);
    EXPECT_EQ(panel.SortedStoneDBKeyList().size(), 2u);
    // Of the twins the earlier key stays in front, so the new stone does not push the held one
    // down.
    EXPECT_EQ(panel.SortedStoneDBKeyList().front(), held);
}

TEST_F(UISkillStonePanelTest, TheOpenPopupsFollowTheStonesAndThePresets) {
    player->Skills().AddSkill(FIRST_SKILL);
    const int64_t stone = Give(StoneOf(2, 1));
    struct Case {
        const char* what;
        // Returns the panel already filled, as the check for following looks at it right after
        // opening.
        std::function<UIManagedPanel&()> open;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a stone's details, as it is locked elsewhere",
         [&]() -> UIManagedPanel& {
             Ref<UISkillStoneInfoPopup> popup = PushPanel<UISkillStoneInfoPopup>();
             popup->SetUI(stone, false, nullptr);
             return *popup;
         },
         [&] {
             // Flips the lock instead of setting it, so each run is a real change.
             player->SkillStones().SetSkillStoneLock(stone, !player->SkillStones().IsSkillStoneLocked(stone));
         }},
        {"a skill's stones, as one drops in the fight behind them",
         [&]() -> UIManagedPanel& {
             Ref<UISkillStoneListPopup> popup = PushPanel<UISkillStoneListPopup>();
             popup->SetUI(FIRST_SKILL);
             return *popup;
         },
         [&] { Give(StoneOf(3, 2)); }},
        {"the presets, as one is saved elsewhere",
         [&]() -> UIManagedPanel& { return *PushPanel<UISkillStonePresetPopup>(); },
         [&] { player->SkillStonePresets().SaveSkillStonePreset(3, "Preset 3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFollowsTheState(c.open, c.change);
    }
}

TEST_F(UISkillStonePanelTest, TheOpenStoreFollowsWhatIsBoughtElsewhere) {
    const auto open = [&]() -> UIManagedPanel& {
        Ref<UISkillStoneStorePopup> store = PushPanel<UISkillStoneStorePopup>();
        store->SetUI();
        return *store;
    };
    // Opened once only to learn the id of an article that the store does sell.
    open();
    Step();
    const std::vector<UIStoreViewSlot*> goods = Node::FindComponents<UIStoreViewSlot>();
    ASSERT_FALSE(goods.empty());
    // The id is copied before the panel is popped, after which the slots should no longer be
    // relied on.
    const int64_t first = goods.front()->StoreId;
    PopPanel();
    ExpectFollowsTheState(open, [&] { player->Store().BuyStoreItem(first, 1); });
}

// The dot that lights the skill stones button leads to the store or the collection that waits.
TEST_F(UISkillStonePanelTest, TheStoreAndTheCollectionShowTheDotsThatLightThePanel) {
    Make<UIReddotManager>();
    Make<OptionManager>();
    // The dots are switched by a player option, so it is turned on and applied before the panel
    // opens.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    OptionManager::ApplyOptionAll();
    // Names the one dot that is on. Both conditions below read it through a reference, so
    // assigning it later moves the light from one button to the other.
    ReddotType lit = ReddotType::NONE;
    const std::pair<ReddotType, const char*> cases[] = {
        {ReddotType::SKILL_STONE_STORE, "ShopBtn"}, {ReddotType::SKILL_STONE_COLLECTION, "CollectionBtn"}};
    for (const auto& [type, button] : cases) {
        // The type is captured by copy because the loop variable is gone by the time the condition
        // runs.
        UIReddotManager::AddCondition(type, [&lit, type] { return lit == type; });
    }
    Open();
    for (const auto& [type, button] : cases) {
        lit = type;
        // Dots are not expected to change at once, so they get a second to ask their conditions
        // again.
        StepSeconds(1);
        // Looks at both buttons for each lit type, so a dot that lights on the wrong button or
        // stays on is caught too.
        for (const auto& [other, otherButton] : cases) {
            const UIReddot* dot = Shown(otherButton).GetComponentInChildren<UIReddot>();
            // A button without a dot counts as unlit, and the null check comes first so that
            // nothing is asked of a missing one.
            EXPECT_EQ(dot != nullptr && dot->IsRedDotOn(), other == type) << otherButton;
        }
    }
}

/// A tap that lasts a little longer than the quickest still chooses the stone: only a real hold opens it.
TEST_F(UISkillStonePanelTest, ASlowTapOnAComposeStoneChoosesItWithoutOpeningIt) {
    constexpr double SLOW_TAP_SECONDS = 0.25;
    UISkillStonePanelComposePage& page = OpenComposePage(1);
    // Searched inside the compose page, since slots of the same name also exist on the panel's own
    // page.
    const Node& list = Shown("StoneSlotListView", &page.GetNode());
    const Vector2 at = Shown("UISkillStoneSlot", &list).GetComponent<RectTransform>()->WorldRect().Center();

    Point(TouchPhase::Began, at);
    StepSeconds(SLOW_TAP_SECONDS);
    // Let go at the point where it began, so the touch cannot be taken for a drag.
    Point(TouchPhase::Ended, at);

    const Ref<UISkillStoneInfoPopup> info = UIManagedPanel::Get<UISkillStoneInfoPopup>();
    // The popup may not exist at all or may exist out of view; both count as not open.
    EXPECT_FALSE(info && info->ActiveInHierarchy()) << "no details open";
    ASSERT_EQ(page.SortedComposeDataList().size(), 1U);
    EXPECT_EQ(page.SortedComposeDataList().front().StoneList.size(), 1U) << "the stone is chosen";
}

/// A real hold opens the stone's details once, however long the finger stays.
TEST_F(UISkillStonePanelTest, AHoldOnAComposeStoneOpensItsDetailsOnce) {
    constexpr double LONG_HOLD_SECONDS = 2;
    UISkillStonePanelComposePage& page = OpenComposePage(1);
    const Node& list = Shown("StoneSlotListView", &page.GetNode());
    const Vector2 at = Shown("UISkillStoneSlot", &list).GetComponent<RectTransform>()->WorldRect().Center();

    Point(TouchPhase::Began, at);
    StepSeconds(LONG_HOLD_SECONDS);
    Point(TouchPhase::Ended, at);

    // Counts the popups, because a hold that fired again while the finger stayed down would push a
    // second one.
    EXPECT_EQ(Node::FindComponents<UISkillStoneInfoPopup>().size(), 1U);
    const Ref<UISkillStoneInfoPopup> info = UIManagedPanel::Get<UISkillStoneInfoPopup>();
    EXPECT_TRUE(info && info->ActiveInHierarchy());
    // Lifting the finger after the hold must not be taken as a tap as well.
    EXPECT_TRUE(page.SortedComposeDataList().empty()) << "the hold chose nothing";
}

// The page is redrawn from the stones held, and keeps the stones chosen that may still be composed.
TEST_F(UISkillStonePanelTest, TheComposePageFollowsTheStonesHeldAndKeepsWhatIsStillChosen) {
    UISkillStonePanelComposePage& page = OpenComposePage(5);
    page.OnAutoSelectBtnClick();
    Step();
    // The key is copied now, as the list is built again after the changes.
    const int64_t first = page.SortedStoneList().front().DBKey;

    // A stone comes and another is locked within the same step, so one redraw has to take in both.
    Give(StoneOf(1, 1));
    player->SkillStones().SetSkillStoneLock(first, true);
    Step();

    // Five were held, one came and one was locked: 5 + 1 - 1 = 5 stones are on offer.
    EXPECT_EQ(page.SortedStoneList().size(), 5U);
    ASSERT_EQ(page.SortedComposeDataList().size(), 1U);
    // Four stones are still chosen and fill a single row, which can be composed.
    EXPECT_EQ(page.SortedComposeDataList().front().StoneList.size(), 4U);
}

}  // namespace
}  // namespace ember
