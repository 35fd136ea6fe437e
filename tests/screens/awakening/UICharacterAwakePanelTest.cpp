/*
 * Checks the awakening panel of a character class: moving between classes with the arrows, the
 * stat and ability tabs, the look of each stat slot by level, and the flashes after an awakening
 * or a draw. The fixture installs the shipped tables, initialises the awakening records and pushes
 * the panel. Tests then write levels or item counts straight into the player's records and bind
 * the panel to a class with SetUI. The later tests change the records under an open panel and
 * expect it to catch up without losing the chosen tab or switch.
 */
#include <functional>
#include <utility>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/StatRecords.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/awakening/UICharacterAwakePanel.h"
#include "screens/awakening/UICharacterAwakePanelInfoPage.h"
#include "tables/GameVariables.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/support/Flashes.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UICharacterAwakePanelTest : public UITest {
protected:
    UICharacterAwakePanelTest() {
        UseShippedTables(user);
        user.Awakening().InitAwakeCharacter();
        panel = PushPanel<UICharacterAwakePanel>();
    }

    // Writes the level straight into the record, with no cost and no check. The tests call SetUI
    // afterwards so that the panel shows it.
    void SetLevel(PromotionType type, int level) {
        user.Awakening().GetCharacterAwakeData(type)->Awake = level;
    }

    // Member initialisers run before the constructor's body, which is why the body can already use
    // the user.
    UserInfoManager& user = *Make<UserInfoManager>();
    Ref<UICharacterAwakePanel> panel;
};

TEST_F(UICharacterAwakePanelTest, TheArrowsStopAtTheFirstClassAndAtOneNotOpen) {
    panel->SetUI(PromotionType::RED1);
    // The first argument is the direction: false asks about the left arrow, true about the right.
    EXPECT_FALSE(panel->CanMoveCharacter(false, false));
    Tap("LeftBtn");
    EXPECT_EQ(panel->CurPromotionType, PromotionType::RED1);
    // The second class waits for the first at its top.
    Tap("RightBtn");
    EXPECT_EQ(panel->CurPromotionType, PromotionType::RED1);

    panel->SetUI(PromotionType::POISON_WORM);
    EXPECT_FALSE(panel->CanMoveCharacter(true, false));
    EXPECT_TRUE(panel->CanMoveCharacter(false, false));
}

TEST_F(UICharacterAwakePanelTest, AnArrowThatCannotMoveLooksOff) {
    // Sprites are compared by name with that of an arrow known to work, so the test depends on no
    // particular sprite name.
    const auto sprite = [](std::string_view arrow) {
        return Shown(arrow).GetComponent<Image>()->GetSprite().Name();
    };
    panel->SetUI(PromotionType::POISON_WORM);
    const std::string open = sprite("LeftBtn");
    EXPECT_NE(sprite("RightBtn"), open);

    panel->SetUI(PromotionType::RED1);
    EXPECT_NE(sprite("LeftBtn"), open);
    EXPECT_NE(sprite("RightBtn"), open);
}

TEST_F(UICharacterAwakePanelTest, TheAbilityTabNeedsLevelOneHundred) {
    SetLevel(PromotionType::RED2, 100);
    panel->SetUI(PromotionType::RED2);
    panel->OnTabBtnClick(static_cast<int>(UICharacterAwakePanel::TabType::ABILITY));
    // Shown throws when the node is not on show, so getting past it is the check.
    EXPECT_NO_THROW(Shown("AbilityBtn"));

    // A class below it shows its stats, though the abilities were the last tab.
    panel->SetUI(PromotionType::RED1);
    EXPECT_EQ(panel->CurTabType, UICharacterAwakePanel::TabType::INFO);
    EXPECT_NO_THROW(Shown("AwakeBtn"));
}

/// What one stat of the awakening shows, by its level.
struct StatLook {
    // Progress within the current ten levels: stat level 1 fills 0.1, level 10 fills it whole, and
    // level 11 starts again at 0.1.
    float front;
    // The ten levels completed before the current ones: empty up to stat level 10, full at 11.
    float middle;
    bool locked;
    // Set for the stat whose run of ten the awakening has reached, as the second stat is at
    // awakening 11. At awakening 0 the first stat is still locked and does not glow.
    bool glowing;
};

StatLook LookOfStat(int index) {
    // The index is the slot's position among all stat slots found, and is taken as the stat's own
    // index; at() throws if there are fewer slots.
    const Node& slot = Node::FindComponents<UICharacterAwakePanelStatSlot>().at(index)->GetNode();
    const auto fill = [&slot](std::string_view image) {
        return slot.FindDescendant(image)->GetComponent<Image>()->FillAmount();
    };
    return {fill("FrontGaugeImage"), fill("MiddleGaugeImage"), slot.FindDescendant("LockObj")->ActiveSelf(),
            slot.FindDescendant("FxCurrent")->ActiveSelf()};
}

Color ColourOfStatText(int index) {
    const Node& slot = Node::FindComponents<UICharacterAwakePanelStatSlot>().at(index)->GetNode();
    return slot.FindDescendant("StatValueText")->GetComponent<Text>()->GetColor();
}

TEST_F(UICharacterAwakePanelTest, AStatsGaugesLockAndGlowFollowItsLevel) {
    struct Case {
        int awakening;
        int stat;
        int statLevel;
        StatLook look;
    };
    // Steps 0 to 9 raise the first stat, 10 to 19 the second, and so on, again from step 100.
    const Case cases[] = {
        {0, 0, 0, {0, 0, true, false}},
        {11, 1, 1, {0.1f, 0, false, true}},
        {11, 0, 10, {1, 0, false, false}},
        {101, 0, 11, {0.1f, 1, false, true}},
    };
    GrowthSetUps::FillTheFirstClassAbilities();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "awakening " << c.awakening << ", stat " << c.stat);
        SetLevel(PromotionType::RED1, c.awakening);
        panel->SetUI(PromotionType::RED1);
        // Awakening 11 has done steps 0 to 10, ten for stat 0 and one for stat 1. Awakening 101
        // has also done step 100, which brings stat 0 to level 11. The looks below mean nothing if
        // this level is off, so the test stops here.
        ASSERT_EQ(user.Awakening().GetCharacterAwakeStatLevel(PromotionType::RED1, c.stat), c.statLevel);
        const StatLook look = LookOfStat(c.stat);
        EXPECT_FLOAT_EQ(look.front, c.look.front);
        EXPECT_FLOAT_EQ(look.middle, c.look.middle);
        EXPECT_EQ(look.locked, c.look.locked);
        EXPECT_EQ(look.glowing, c.look.glowing);
    }
    // The tenth level still belongs to the first ten, in their colour.
    SetLevel(PromotionType::RED1, 11);
    panel->SetUI(PromotionType::RED1);
    // At awakening 11 the first stat is at level 10 and the second at level 1, so equal colours
    // show that the colour has not yet changed at ten.
    EXPECT_EQ(ColourOfStatText(0), ColourOfStatText(1));
}

TEST_F(UICharacterAwakePanelTest, AClassNotYetAwakenedShowsItsNameAndItsStatsTitlesAlone) {
    GrowthSetUps::FillTheFirstClassAbilities();
    panel->SetUI(PromotionType::RED1);
    const StatData first = user.Awakening().GetCharacterAwakeStat(PromotionType::RED1, 0);
    EXPECT_EQ(WordsOf("NameText"), CommonUI::GetPromotionName(PromotionType::RED1));
    // The whole text is compared, so a value or level added after the title would fail.
    EXPECT_EQ(WordsOf("StatValueText"), CommonUI::GetStatTitleText(first.Type));
}

TEST_F(UICharacterAwakePanelTest, AnAwakeningFlashesTheStatThatRoseAlone) {
    // Enough of the cost item for the tap below to go through.
    user.Items().SetItem(GameVariables::CharacterAwakeCostId, Decimal(1'000'000));
    GrowthSetUps::FillTheFirstClassAbilities();
    panel->SetUI(PromotionType::RED1);
    Tap("AwakeBtn");
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 1);
}

/// The flashes over the stats that an awakening or a draw changed mark that moment, and pass.
TEST_F(UICharacterAwakePanelTest, TheFlashesOfAnAwakeningAndADrawPass) {
    constexpr double FLASH_PASSED_SECONDS = 3;
    user.Items().SetItem(GameVariables::CharacterAwakeCostId, Decimal(1'000'000));
    user.Items().SetItem(GameVariables::CharacterAwakeAbilityCostId, Decimal(1'000'000));
    GrowthSetUps::FillTheFirstClassAbilities();
    panel->SetUI(PromotionType::RED1);
    Tap("AwakeBtn");
    // Without a real awakening there would be no flash, and the zero checked after the wait would
    // prove nothing.
    ASSERT_EQ(user.Awakening().GetCharacterAwake(PromotionType::RED1), 1);
    EXPECT_GT(ShownFlashes(panel->GetNode()), 0);
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 0) << "the awakened stats still pulse";

    // The ability tab needs level 100, so the level is set directly instead of tapping a further
    // 99 times.
    SetLevel(PromotionType::RED1, 100);
    panel->SetUI(PromotionType::RED1);
    panel->OnTabBtnClick(static_cast<int>(UICharacterAwakePanel::TabType::ABILITY));
    Tap("AbilityBtn");
    EXPECT_GT(ShownFlashes(panel->GetNode()), 0);
    StepSeconds(FLASH_PASSED_SECONDS);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), 0) << "the drawn abilities still pulse";
}

TEST_F(UICharacterAwakePanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAnyChange) {
    GrowthSetUps::FillTheFirstClassAbilities();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the awakening's price drops in the fight behind it",
         [&] { user.Items().SetItem(GameVariables::CharacterAwakeCostId, Decimal(1'000'000)); }},
        {"the class is awakened elsewhere",
         [&] {
             CanAwakeCharacterErrorType error{};
             // ASSERT_TRUE leaves just this lambda when it fails, and needs it to return void. The
             // cost item was filled by the entry before this one, so keep their order.
             ASSERT_TRUE(user.Awakening().AwakeCharacter(PromotionType::RED1, error));
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                // Each opening pushes a panel and binds it to the class, rather than using the
                // fixture's own.
                Ref<UICharacterAwakePanel> opened = PushPanel<UICharacterAwakePanel>();
                opened->SetUI(PromotionType::RED1);
                return *opened;
            },
            change);
    }
}

TEST_F(UICharacterAwakePanelTest, TheChosenTabAndTheAbilitySwitchOutlastAChange) {
    const auto isShown = [&](std::string_view name) {
        return panel->GetNode().FindDescendant(name)->ActiveSelf();
    };
    SetLevel(PromotionType::RED2, 100);
    panel->SetUI(PromotionType::RED2);
    // The switch's starting state is read, not assumed; the later checks ask that it differs from
    // this.
    const bool included = isShown("IncludeAbilityStatCheckObj");
    Tap("includeBtn");
    ASSERT_NE(isShown("IncludeAbilityStatCheckObj"), included);
    // A new item count gives the open panel a reason to refresh. A refresh that rebuilt the panel
    // from its defaults would put the switch back.
    user.Items().SetItem(GameVariables::CharacterAwakeCostId, Decimal(1'000'000));
    Step();
    EXPECT_NE(isShown("IncludeAbilityStatCheckObj"), included);

    panel->OnTabBtnClick(static_cast<int>(UICharacterAwakePanel::TabType::ABILITY));
    user.Items().SetItem(GameVariables::CharacterAwakeAbilityCostId, Decimal(1'000'000));
    Step();
    EXPECT_EQ(panel->CurTabType, UICharacterAwakePanel::TabType::ABILITY);
    EXPECT_TRUE(isShown("AbilityPage"));
}

}  // namespace
}  // namespace ember
