/*
 * Runs the golem, laboratory and lumber mill panels against a fake network and checks what a
 * player would see: texts, node flags, sprites, notices and the currency bar. A test registers the
 * server's JSON for a URL, brings a panel up, advances the simulated clock, then reads the panel's
 * nodes or the requests sent. The answer has to be in place before the action that asks for it,
 * and time has to be stepped before the result is read. The town model, the user's items and the
 * network are shared by the panels within one test, so loops over cases destroy their panel before
 * the next case.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/MagicLab.h"
#include "player/ports/DemonTownScreens.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownBuildingLaboratory.h"
#include "screens/demon_town/DemonTownBuildingMagicLaboratory.h"
#include "screens/demon_town/GolemViews.h"
#include "screens/demon_town/LaboratoryViews.h"
#include "screens/demon_town/UIDemonTownLumberMillPopup.h"
#include "screens/hud/UIGamePanel.h"
#include "tables/GameVariables.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

// These serve both to register an answer and to look up the requests sent, so a path has to match
// what the panels ask for to the letter. A stale path would also let a check that nothing was sent
// pass for the wrong reason.
constexpr const char* GOLEM_URL = "/demon-town/7/magic-lab/golem";
constexpr const char* PROMOTE_URL = "/demon-town/7/magic-lab/golem/promote";
constexpr const char* UPGRADE_URL = "/demon-town/7/magic-lab/golem/upgrade";
constexpr const char* LABORATORY_URL = "/demon-town/7/building/laboratory";
constexpr const char* RESEARCH_URL = "/demon-town/7/building/laboratory/research";
constexpr const char* ACCELERATION_URL = "/demon-town/7/building/laboratory/research/acceleration";
constexpr int MAGIC_LABORATORY = 4;
constexpr int LABORATORY = 5;
// An item key, not an amount. The JSON literals spell it out as "upgradeCurrencyKeys":[100] and
// "currencyKey":100, so a new value here has to be carried into them by hand.
constexpr int GOLD = 100;

// Expectations name a text by its id and fetch the wording here, so rewording a text does not
// break them.
std::string Words(TextId id) {
    return Localization::Dev(id);
}

class DemonTownBuildingPanelsTest : public SessionTest {
protected:
    DemonTownBuildingPanelsTest() {
        // The shipped tables are used in place of made-up rows, so expectations such as a node's
        // "1/5" or the mill's "/200" hang on their contents and move with them.
        UseShippedTables();
        MakePopupManagers();
        Make<ResourceManager>();
        Step();
    }

    template <class Panel>
    Panel& Instantiate(const char* name) {
        // The panel hangs under the panel stack's node and is returned by reference. The caller
        // does not own it; a test that needs it gone calls Destroy on its node.
        return *Templates::Instantiate<Panel>(name, &UIPanelStackManager::Instance().GetNode());
    }

    DemonTownBuildingMagicLaboratory& ShowGolem(const std::string& golem) {
        // Doubled braces are literal braces to Format, and {0} takes the golem's object:
        // {"grade":1} becomes {"golem":{"grade":1}}. The answer is registered before Show, and the
        // second stepped afterwards gives the panel time to receive and draw it.
        network->Answer(GOLEM_URL, Format(R"({{"golem":{0}}})", golem));
        auto& lab = Instantiate<DemonTownBuildingMagicLaboratory>("DemonTownBuildingMagicLaboratory");
        lab.Show(MAGIC_LABORATORY);
        StepSeconds(1);
        return lab;
    }

    // Reads the text without its markup. Checks on colour go to GetText instead, where the colour
    // tag can be found. The named node has to exist and carry a Text.
    static std::string TextOf(Component& panel, std::string_view name) {
        return Ref(panel.GetNode().FindDescendant(name)->GetComponent<Text>())->PlainText();
    }
    // The search goes through enterButton first, so the label read is that button's own and not
    // another node called "label" elsewhere in the panel.
    static std::string ActionOf(Component& panel) {
        return Ref(panel.GetNode()
                       .FindDescendant("enterButton")
                       ->FindDescendant("label")
                       ->GetComponent<Text>())
            ->PlainText();
    }
    // Reads the node's own flag, whatever its parents are: a node switched on under a hidden
    // parent still counts as shown. Where the whole chain matters, ActiveInHierarchy is the one to
    // ask.
    static bool Shows(Component& panel, std::string_view name) {
        return panel.GetNode().FindDescendant(name)->ActiveSelf();
    }
    /// How many of the views show their mark; an empty mark counts the views shown.
    template <class View>
    static int Lit(Component& panel, std::string_view mark = {}) {
        int lit = 0;
        // Inactive views are visited too, since the count is about flags: a view that is switched
        // off has to be met and found unlit, not skipped before its mark is looked up.
        for (View* view : panel.GetNode().GetComponentsInChildren<View>(Inactive::INCLUDE)) {
            const Node& shown = mark.empty() ? view->GetNode() : *view->GetNode().FindDescendant(mark);
            lit += shown.ActiveSelf() ? 1 : 0;
        }
        return lit;
    }

    /// The laboratory at that level, opened on the server's records of its nodes.
    DemonTownBuildingLaboratory& ShowLaboratory(int level, const std::string& researches) {
        vantel::ServerDataBuilding laboratory;
        laboratory.buildingId = LABORATORY;
        laboratory.level = level;
        vantel::ResponseGetMyDemonTown town;
        // The laboratory becomes the town's one building. Its level matters to the tests because
        // nodes can wait on it, so it is set before the panel opens.
        town.buildings = {laboratory};
        Player::DemonTown::Init(town);
        // The argument is pasted between "researches": and the closing brace, so a caller may add
        // further fields after the array. Passing [],"freeCount":3 yields
        // {"researches":[],"freeCount":3}.
        network->Answer(LABORATORY_URL, Format(R"({{"researches":{0}}})", researches));
        auto& lab = Instantiate<DemonTownBuildingLaboratory>("DemonTownBuildingLaboratory");
        lab.Show(LABORATORY);
        StepSeconds(1);
        return lab;
    }

    /// The same, put in front of the town as the map's tap puts it, where the town's redraw reaches it.
    DemonTownBuildingLaboratory& ShowLaboratoryInTown(int level, const std::string& researches) {
        vantel::ServerDataBuilding laboratory;
        laboratory.buildingId = LABORATORY;
        laboratory.level = level;
        vantel::ResponseGetMyDemonTown town;
        town.buildings = {laboratory};
        Player::DemonTown::Init(town);
        network->Answer(LABORATORY_URL, Format(R"({{"researches":{0}}})", researches));
        OpenDemonTownScreen(DemonTownBuildingType::Laboratory);
        StepSeconds(1);
        // The panel is created by the town's own opening path, so it is looked up by type
        // afterwards. Taking the front one assumes that a test has a single laboratory panel
        // alive.
        return *Node::FindComponents<DemonTownBuildingLaboratory>(Inactive::INCLUDE).front();
    }

    /// The node's view at that place of the tree.
    static Node& NodeAt(DemonTownBuildingLaboratory& lab, int row, int column) {
        // Places count from zero and are not node ids: row 0, column 1 holds node 1, and row 1,
        // column 0 holds node 2. A place outside the tree throws from at() and does not return a
        // wrong node.
        const std::vector<ViewLaboratoryNodeWrap*> rows =
            lab.GetNode().GetComponentsInChildren<ViewLaboratoryNodeWrap>(Inactive::INCLUDE);
        return rows.at(static_cast<size_t>(row))
            ->ViewLaboratoryNodes.at(static_cast<size_t>(column))
            ->GetNode();
    }

    void TapNode(DemonTownBuildingLaboratory& lab, int row, int column) {
        // The button's signal is raised directly, so hit testing plays no part. The step
        // afterwards lets the panel redraw for the node now chosen.
        NodeAt(lab, row, column).FindDescendant("_buttonAbility")->GetComponent<Button>()->clicked.Emit();
        Step();
    }

    // Sets the count outright, so a second call replaces the first: 499 and then 600 leaves 600,
    // not 1,099. Tests about gains use AddItemCount on the items instead.
    void Hold(int item, int count) { user->Items().SetItem(item, Decimal(count)); }
    int Held(int item) const { return user->Items().GetItemCount(item).ToInt(); }

    // A member initialiser runs before the constructor's body, so the user manager already exists
    // when the tables, the popup managers and the first step come.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(DemonTownBuildingPanelsTest, TheGolemShowsItsGradeLevelAndTheActionItsStateOffers) {
    struct Case {
        const char* golem;
        TextId action;
        int yellow;
        int magenta;
        int pips;
        bool locked;
        int costs;
    };
    // Stars split at five: grade 7 lights five yellow and 7 - 5 = 2 magenta, while grades up to
    // three here light yellow alone. Pips equal the level. The last two cases both allow a
    // promotion and differ in the tries: 1 of 3 reads as an ordinary attempt, 3 of 3 as a
    // guaranteed one with a text of its own. Cases without a price or a material to feed show no
    // currency.
    const Case cases[] = {
        {R"({"grade":0,"upgradeCurrencyKeys":[100],"upgradeCurrencyAmounts":[5000]})", TextId{21800}, 0, 0, 0,
         true, 1},
        {R"({"grade":2,"level":3,"materialCurrencyKey":20201,"totalMaterialCurrencyAmount":10})",
         TextId{21801}, 2, 0, 3, false, 1},
        {R"({"grade":3,"level":1,"canUpgrade":true})", TextId{21803}, 3, 0, 1, false, 0},
        {R"({"grade":7,"level":4,"canPromote":true,"upgradeTryCount":1,"fixedUpgradeCount":3})",
         TextId{21802}, 5, 2, 4, false, 0},
        {R"({"grade":1,"level":4,"canPromote":true,"upgradeTryCount":3,"fixedUpgradeCount":3})",
         TextId{21818}, 1, 0, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golem);
        DemonTownBuildingMagicLaboratory& lab = ShowGolem(c.golem);
        EXPECT_EQ(ActionOf(lab), Words(c.action));
        EXPECT_EQ(Lit<ViewGolemStar>(lab, "_goYellowStar"), c.yellow);
        EXPECT_EQ(Lit<ViewGolemStar>(lab, "_goMagentaStart"), c.magenta);
        EXPECT_EQ(Lit<ViewGolemExp>(lab, "_goYellowExp"), c.pips);
        EXPECT_EQ(Shows(lab, "_goGolemLockWrap"), c.locked);
        EXPECT_EQ(Lit<ViewCurrency>(lab), c.costs) << "the price of the step, or the material left to feed";
        lab.GetNode().Destroy();
        Step();
    }
}

TEST_F(DemonTownBuildingPanelsTest, TheGolemFollowsTheMaterialThatTheLumberMillCutsWhileItIsShown) {
    constexpr int MATERIAL = 20201;
    DemonTownBuildingMagicLaboratory& lab =
        ShowGolem(R"({"grade":2,"level":3,"materialCurrencyKey":20201,"totalMaterialCurrencyAmount":10})");
    // The sprite's name tells whether the button looks usable. With none of the material held it
    // is the switched-off one, although ten are still wanted.
    const auto look = [&lab] {
        return Ref(lab.GetNode().FindDescendant("enterButton")->GetComponent<Image>())->GetSprite().Name();
    };
    EXPECT_EQ(look(), "button_off");

    // The mill's production tick hands the player its first material.
    Hold(MATERIAL, 3);
    // No town or mill is set up in this test, so the change that a production tick would announce
    // is raised by hand. Three of the ten needed are enough to light the button.
    Player::DemonTown::OnChange->Emit();
    Step();
    EXPECT_EQ(look(), "button_primary");
}

TEST_F(DemonTownBuildingPanelsTest, ATickOfTheMillLeavesAPromotionOrAnUpgradePlaying) {
    DemonTownBuildingMagicLaboratory& lab = ShowGolem(R"({"grade":1,"level":4,"canPromote":true})");
    network->Answer(PROMOTE_URL, R"({"isPromoteSuccess":true,"golem":{"grade":2,"level":0}})");
    lab.OnClickEnter();
    // Half a second lands inside the effect. It must survive the redraw that the change brings,
    // and it must also be gone four seconds later, so a redraw that froze it would fail as well.
    StepSeconds(0.5);
    Player::DemonTown::OnChange->Emit();
    Step();
    EXPECT_TRUE(Shows(lab, "_goEvolutionEffect"));
    StepSeconds(4);
    EXPECT_FALSE(Shows(lab, "_goEvolutionEffect"));
    // The first panel goes before the second comes, so the change raised below reaches one magic
    // laboratory and not two.
    lab.GetNode().Destroy();
    Step();

    DemonTownBuildingMagicLaboratory& upgrading = ShowGolem(R"({"grade":2,"level":1,"canUpgrade":true})");
    network->Answer(UPGRADE_URL, R"({"golem":{"grade":2,"level":2}})");
    upgrading.OnClickEnter();
    StepSeconds(0.5);
    Player::DemonTown::OnChange->Emit();
    Step();
    EXPECT_EQ(Lit<ViewGolemExp>(upgrading, "_goExpEffect"), 1) << "the new level's pip still glows";
}

TEST_F(DemonTownBuildingPanelsTest, APromotionThatTheServerFailsSpendsNothing) {
    DemonTownBuildingMagicLaboratory& lab =
        ShowGolem(R"({"grade":1,"level":4,"canPromote":true,"upgradeCurrencyKeys":[100],
                      "upgradeCurrencyAmounts":[500]})");
    // 600 covers the price of 500, so a shortage of gold is not what keeps the balance intact. Had
    // the failed answer been charged, 100 would be left.
    Hold(GOLD, 600);
    network->Answer(PROMOTE_URL, R"({"successCode":1})");
    lab.OnClickEnter();
    StepSeconds(5);
    EXPECT_EQ(Held(GOLD), 600);
    EXPECT_FALSE(Shows(lab, "_goEvolutionEffect"));
}

TEST_F(DemonTownBuildingPanelsTest, AtTheTopTheButtonReadsMaxAndDoesNothing) {
    DemonTownBuildingMagicLaboratory& lab =
        ShowGolem(R"({"grade":5,"level":4,"isReachedMaxLevel":true,"isReachedMaxGrade":true,
                      "usedMaterialCurrencyAmount":3,"totalMaterialCurrencyAmount":9})");
    EXPECT_EQ(ActionOf(lab), "MAX");
    // The answer does carry 3 of 9, yet at the top there is nothing left to feed, so the gauge
    // must ignore those figures and read as empty.
    EXPECT_EQ(TextOf(lab, "_textGauge"), "0/0");
    EXPECT_EQ(TextOf(lab, "_textNextLevel"), "");
    EXPECT_EQ(Lit<ViewCurrency>(lab), 0);
    lab.OnClickEnter();
    StepSeconds(1);
    EXPECT_TRUE(network->Sent(PROMOTE_URL).empty());
}

TEST_F(DemonTownBuildingPanelsTest, AGuaranteedTryIsShownInGreenAndAnEmptyGaugeReadsNothingOfNothing) {
    DemonTownBuildingMagicLaboratory& lab =
        ShowGolem(R"({"grade":1,"level":4,"canPromote":true,"upgradeTryCount":3,"fixedUpgradeCount":3,
                      "upgradeSuccessRate":0.25})");
    EXPECT_TRUE(Shows(lab, "_goRateWrap"));
    EXPECT_EQ(TextOf(lab, "_textFixedCount"), Words(TextId{21805}));
    // The raw text is read because the green lives in its colour tag. The rate sent is 0.25, so
    // the colour must come from the tries, 3 of 3, and not from a high chance.
    EXPECT_THAT(Ref(lab.GetNode().FindDescendant("_textSuccessRate")->GetComponent<Text>())->GetText(),
                testing::HasSubstr("#61d78a"));
    EXPECT_EQ(TextOf(lab, "_textGauge"), "0/0");
    // The total is zero here, so dividing used by total would give NaN, which EXPECT_FLOAT_EQ does
    // not accept as equal to 0. The empty gauge therefore needs a case of its own.
    EXPECT_FLOAT_EQ(Ref(lab.GetNode().FindDescendant("_imageGauge")->GetComponent<Image>())->FillAmount(), 0);
}

TEST_F(DemonTownBuildingPanelsTest, TheMaterialGaugeGroupsItsFigures) {
    DemonTownBuildingMagicLaboratory& lab =
        ShowGolem(R"({"grade":2,"level":3,"materialCurrencyKey":20201,"usedMaterialCurrencyAmount":1000,
                      "totalMaterialCurrencyAmount":5000})");
    EXPECT_EQ(TextOf(lab, "_textGauge"), "1,000/5,000");
}

TEST_F(DemonTownBuildingPanelsTest, TheLumberMillGroupsWhatItHoldsOfEachCurrency) {
    constexpr int TIMBER = 20200;
    constexpr int HELD = 1500;
    vantel::ServerDataBuilding mill;
    mill.buildingId = static_cast<int>(DemonTownBuildingType::LumberMill);
    mill.level = 1;
    mill.productionCurrencies = {{.currencyKey = TIMBER, .amount = HELD}};
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {mill};
    Player::DemonTown::Init(town);
    // The same 1,500 goes into the town's record, the user's items and the server's detail, so the
    // sources agree and the test is about formatting alone.
    Hold(TIMBER, HELD);
    network->Answer(
        "/demon-town/7/invade/target/detail",
        Format(R"({{"productionCurrencies":[{{"currencyKey":{0},"amount":{1}}}]}})", TIMBER, HELD));
    Ref<UIDemonTownLumberMillPopup> popup = UIManagedPanel::Get<UIDemonTownLumberMillPopup>();
    popup->Open(DemonTownBuildingType::LumberMill);
    StepSeconds(1);
    // What is held may exceed the second figure and is shown uncut. The 200 is not among the
    // values set above, so a change to the shipped tables can move it.
    EXPECT_EQ(TextOf(*popup, "_textAmount"), "1,500/200");
}

TEST_F(DemonTownBuildingPanelsTest, TheOpenLumberMillFollowsWhatItHasCut) {
    constexpr int TIMBER = 20200;
    vantel::ServerDataBuilding mill;
    mill.buildingId = static_cast<int>(DemonTownBuildingType::LumberMill);
    mill.level = 1;
    mill.productionCurrencies = {{.currencyKey = TIMBER, .amount = 100}};
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {mill};
    Player::DemonTown::Init(town);
    Hold(TIMBER, 100);
    network->Answer("/demon-town/7/invade/target/detail",
                    Format(R"({{"productionCurrencies":[{{"currencyKey":{0},"amount":100}}]}})", TIMBER));
    // The first lambda opens the popup and hands it back; the second changes the state beneath it.
    // The town's record is left at 100, so the new amount of 150 has to arrive through the items
    // or a fresh answer.
    ExpectFollowsTheState(
        *this,
        [&]() -> UIManagedPanel& {
            Ref<UIDemonTownLumberMillPopup> popup = UIManagedPanel::Get<UIDemonTownLumberMillPopup>();
            popup->Open(DemonTownBuildingType::LumberMill);
            StepSeconds(1);
            return *popup;
        },
        [&] {
            // The mill cuts; the server counts what it cut as the game does.
            Hold(TIMBER, 150);
            network->Answer(
                "/demon-town/7/invade/target/detail",
                Format(R"({{"productionCurrencies":[{{"currencyKey":{0},"amount":150}}]}})", TIMBER));
        });
}

TEST_F(DemonTownBuildingPanelsTest, APromotionShortOfItsPriceAsksNothingAndAPaidOneSpendsOnce) {
    DemonTownBuildingMagicLaboratory& lab =
        ShowGolem(R"({"grade":1,"level":4,"canPromote":true,"upgradeCurrencyKeys":[100],
                      "upgradeCurrencyAmounts":[500]})");
    // One short of the price of 500. The refusal must come from the panel itself, before any
    // request, and the four seconds stepped below would expose a request sent late.
    Hold(GOLD, 499);
    lab.OnClickEnter();
    EXPECT_EQ(LastNotice(), Words(TextId{10690}));
    StepSeconds(4);
    EXPECT_TRUE(network->Sent(PROMOTE_URL).empty());

    Hold(GOLD, 600);
    network->Answer(PROMOTE_URL,
                    R"({"isPromoteSuccess":false,"golem":{"grade":1,"level":4,"upgradeTryCount":2}})");
    lab.OnClickEnter();
    StepSeconds(5);
    // One request in total also proves that the first tap sent none. The attempt failed by chance,
    // not by error, so it still costs its price: 600 - 500 = 100.
    EXPECT_EQ(network->Sent(PROMOTE_URL).size(), 1u);
    EXPECT_EQ(Held(GOLD), 100);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(DemonTownBuildingPanelsTest, ARefusedPromotionSpendsNothingAndNamesACurrencyTheServerCountsShort) {
    struct Case {
        int code;
        const char* notice;
    };
    // Both answers refuse with the same successCode and the same currencyKey; customErrorCode
    // alone differs. Code 1000 must name the currency under that key, while for 7 the notice is
    // expected to be empty.
    for (const Case& c : {Case{1000, "Not enough Gold."}, Case{7, ""}}) {
        SCOPED_TRACE(c.code);
        DemonTownBuildingMagicLaboratory& lab =
            ShowGolem(R"({"grade":1,"level":4,"canPromote":true,"upgradeCurrencyKeys":[100],
                          "upgradeCurrencyAmounts":[500]})");
        // Enough by the client's count, so the request goes out and the refusal is the server's.
        // The amount is set anew for either case, which keeps one from leaning on the other.
        Hold(GOLD, 600);
        network->Answer(PROMOTE_URL,
                        Format(R"({{"successCode":1000,"isCustomException":true,"customErrorCode":{0},
                                   "currencyKey":100}})",
                               c.code));
        lab.OnClickEnter();
        StepSeconds(2);
        EXPECT_EQ(LastNotice(), c.notice);
        StepSeconds(3);
        EXPECT_EQ(Held(GOLD), 600);
        // Input is held back while a promotion plays out. A refusal must release it too, or the
        // player would be left with a screen that takes no taps.
        EXPECT_FALSE(InputManager::IsLocked());
        lab.GetNode().Destroy();
        Step();
    }
}

TEST_F(DemonTownBuildingPanelsTest, TheSpeedUpCounterReadsFreeUsesThenAdvertsAndRefusesWhenBothAreGone) {
    vantel::ServerDataBuilding laboratory;
    laboratory.buildingId = LABORATORY;
    laboratory.level = 1;
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {laboratory};
    Player::DemonTown::Init(town);
    struct Case {
        const char* counts;
        const char* shown;
        bool free;
    };
    // The counter shows limit minus used. Free uses come first: 3 - 1 gives "2/3". Once they are
    // spent, 3 - 3 = 0, it turns to adverts: 5 - 1 gives "4/5". With both spent it stays on
    // adverts at "0/5".
    const Case cases[] = {
        {R"("freeCount":1,"freeLimitCount":3,"adCount":0,"adLimitCount":5)", "2/3", true},
        {R"("freeCount":3,"freeLimitCount":3,"adCount":1,"adLimitCount":5)", "4/5", false},
        {R"("freeCount":0,"freeLimitCount":1500,"adCount":0,"adLimitCount":5)", "1,500/1,500", true},
        {R"("freeCount":3,"freeLimitCount":3,"adCount":5,"adLimitCount":5)", "0/5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts);
        network->Answer(LABORATORY_URL, Format(R"({{"researches":[],{0}}})", c.counts));
        auto& lab = Instantiate<DemonTownBuildingLaboratory>("DemonTownBuildingLaboratory");
        lab.Show(LABORATORY);
        StepSeconds(1);
        EXPECT_EQ(TextOf(lab, "_textCount"), c.shown);
        EXPECT_EQ(Shows(lab, "_goFreeText"), c.free);
        EXPECT_EQ(Shows(lab, "_goAdImage"), !c.free);
        lab.GetNode().Destroy();
        Step();
    }
    // No new answer is registered, so this panel opens on the last case's counts. The case with
    // both kinds used up therefore has to stay last in the table.
    auto& lab = Instantiate<DemonTownBuildingLaboratory>("DemonTownBuildingLaboratory");
    lab.Show(LABORATORY);
    StepSeconds(1);
    lab.OnClickFreeAcceleration();
    EXPECT_EQ(LastNotice(), Words(TextId{20991}));
    EXPECT_TRUE(network->Sent(ACCELERATION_URL).empty());
}

/// The day's free and advertised speed-ups start again at the Korean midnight; the node chosen stays.
TEST_F(DemonTownBuildingPanelsTest, TheOpenLaboratoryCountsTheNewDaysSpeedUpsAfterMidnight) {
    constexpr double MIDNIGHT_PASSED_SECONDS = 40;
    // The start of today plus a day less 30 seconds is 23:59:30 Korean time. Opening the panel
    // uses up about a second, and the 40 stepped later carry the clock past midnight.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    DemonTownBuildingLaboratory& lab = ShowLaboratory(
        6, R"([{"nodeId":1,"currLevel":1}],"freeCount":3,"freeLimitCount":3,"adCount":5,"adLimitCount":5)");
    // The laboratory opens on node 1, the last one researched, and this tap moves to node 2. A
    // refresh that fell back to the opening choice would change the description and be caught.
    TapNode(lab, 1, 0);
    const std::string chosen = TextOf(lab, "_textResearchDesc");
    ASSERT_EQ(TextOf(lab, "_textCount"), "0/5");

    // Registered while the panel is already open, so it can be seen only if the panel asks again.
    // The used counts are left out and read as zero: 3 - 0 gives "3/3".
    network->Answer(LABORATORY_URL,
                    R"({"researches":[{"nodeId":1,"currLevel":1}],"freeLimitCount":3,"adLimitCount":5})");
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    EXPECT_EQ(TextOf(lab, "_textCount"), "3/3");
    EXPECT_EQ(TextOf(lab, "_textResearchDesc"), chosen);
}

/// A research past its end on this clock that the server still counts, as a clock a little ahead of the
/// server's sees it: the laboratory asks again once a second, not at every frame, whatever changes meanwhile.
TEST_F(DemonTownBuildingPanelsTest, AResearchPastItsEndThatTheServerStillCountsIsAskedAboutOnceASecond) {
    constexpr int KST_HOURS = 9;
    constexpr int SECONDS = 3;
    // Korean time less nine hours is UTC, and five seconds more puts the end in the past: 12:00:00
    // in Korea is written as 02:59:55 UTC. Marking the kind as UTC keeps the text from being read
    // as local time.
    const std::string ended = Format(R"([{{"nodeId":1,"currLevel":0,"status":2,"researchEndTime":"{0}"}}])",
                                     TimeManager::ServerTimeKstNow()
                                         .AddHours(-KST_HOURS)
                                         .AddSeconds(-5)
                                         .WithKind(DateTimeKind::Utc)
                                         .ToString("o"));
    DemonTownBuildingLaboratory& lab = ShowLaboratoryInTown(1, ended);
    // Opening the laboratory sends requests of its own, so the limit is counted from here.
    const size_t shown = network->Sent(LABORATORY_URL).size();
    for (int second = 0; second < SECONDS; ++second) {
        // The gold makes the town redraw the laboratory each second. Such a redraw must not add a
        // request on top of the timed one.
        user->Items().AddItemCount(GOLD, Decimal(1), LogSourceType::adventure);
        StepSeconds(1);
    }
    EXPECT_LE(network->Sent(LABORATORY_URL).size(), shown + SECONDS);

    // The bound above would also hold for a panel that had stopped asking. This part rules that
    // out: the finished research can reach the panel only through another request, and two seconds
    // must be enough.
    network->Answer(LABORATORY_URL, R"({"researches":[{"nodeId":1,"currLevel":1}]})");
    StepSeconds(2);
    EXPECT_FALSE(Shows(lab, "_goResearchWrap"));
}

TEST_F(DemonTownBuildingPanelsTest, TheLaboratoryOpensOnTheLastNodeResearchedOrElseOnTheFirst) {
    const struct {
        const char* researches;
        int node;
    } cases[] = {{"[]", 1}, {R"([{"nodeId":1,"currLevel":2},{"nodeId":3,"currLevel":1}])", 3}};
    // In the second case node 3 is chosen although node 1 stands at a higher level, so the level
    // reached does not decide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.researches);
        DemonTownBuildingLaboratory& lab = ShowLaboratory(6, c.researches);
        EXPECT_EQ(lab.CurNodeId(), c.node);
        lab.GetNode().Destroy();
        Step();
    }
}

TEST_F(DemonTownBuildingPanelsTest, TheTreeLocksTheNodesNotYetResearchedAndMarksTheTopOnes) {
    DemonTownBuildingLaboratory& lab =
        ShowLaboratory(6, R"([{"nodeId":1,"currLevel":5},{"nodeId":2,"currLevel":1}])");
    // The places are those of nodes 1 and 2 and of one with no record in the answer. A node
    // without a record counts as level 0 and is blocked, not hidden.
    const struct {
        int row;
        int column;
        const char* level;
        bool locked;
        bool top;
    } cases[] = {{0, 1, "5/5", false, true}, {1, 0, "1/5", false, false}, {1, 2, "0/5", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Node& node = NodeAt(lab, c.row, c.column);
        EXPECT_EQ(Ref(node.FindDescendant("_textLevel")->GetComponent<Text>())->PlainText(), c.level);
        EXPECT_EQ(node.FindDescendant("_goBlock")->ActiveSelf(), c.locked);
        EXPECT_EQ(node.FindDescendant("_goMax")->ActiveSelf(), c.top);
    }
}

/// A node the server holds past the table's last row, as after a table cut short, is at its top: marked so
/// in the tree and the detail, and offering no research by its red dot.
TEST_F(DemonTownBuildingPanelsTest, ANodePastItsLastRowIsAtItsTop) {
    // With the red dots switched on and a million gold in hand, neither the option nor the price
    // can explain a dark dot. What remains is that the node has no further level.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Hold(GOLD, 1'000'000);
    DemonTownBuildingLaboratory& lab = ShowLaboratory(6, R"([{"nodeId":1,"currLevel":6}])");
    TapNode(lab, 0, 1);
    Node& node = NodeAt(lab, 0, 1);
    EXPECT_TRUE(node.FindDescendant("_goMax")->ActiveSelf());
    EXPECT_FALSE(node.GetComponentInChildren<UIReddot>(Inactive::INCLUDE)->IsRedDotOn());
    EXPECT_TRUE(Shows(lab, "_goMaxLevelWrap"));
    // The detail has its own view of the node, separate from the one in the tree, so the mark has
    // to be checked in both.
    EXPECT_TRUE(lab.GetNode().FindDescendant("_viewlaboratoryNode")->FindDescendant("_goMax")->ActiveSelf());
}

TEST_F(DemonTownBuildingPanelsTest, TheChosenNodeShowsItsCostItsUnmetConditionsOrItsTop) {
    struct Case {
        int laboratory;
        const char* researches;
        int row;
        int column;
        bool cost;
        bool conditions;
        bool top;
    };
    // The first node waits on the laboratory's level alone; the second row waits on the first node.
    const Case cases[] = {
        {1, "[]", 0, 1, true, false, false},
        {1, R"([{"nodeId":1,"currLevel":1}])", 0, 1, false, true, false},
        {6, R"([{"nodeId":1,"currLevel":5}])", 0, 1, false, false, true},
        {6, "[]", 1, 0, false, true, false},
        {6, R"([{"nodeId":1,"currLevel":1}])", 1, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0} {1} ({2}, {3})", c.laboratory, c.researches, c.row, c.column));
        DemonTownBuildingLaboratory& lab = ShowLaboratory(c.laboratory, c.researches);
        TapNode(lab, c.row, c.column);
        EXPECT_EQ(Shows(lab, "_goCostWrap"), c.cost);
        EXPECT_EQ(Shows(lab, "_goConditionWrap"), c.conditions);
        EXPECT_EQ(Shows(lab, "_goMaxLevelWrap"), c.top);
        // The button stays up while conditions are unmet, since a tap then has to answer with a
        // notice. It goes away only at the top.
        EXPECT_EQ(Shows(lab, "_uIButtonResearch"), !c.top);
        lab.GetNode().Destroy();
        Step();
    }
}

TEST_F(DemonTownBuildingPanelsTest, AnUnmetNodeLeadsToThatNodeAndAResearchItWaitsOnIsRefused) {
    DemonTownBuildingLaboratory& lab = ShowLaboratory(1, "[]");
    TapNode(lab, 2, 0);  // the fourth node, which waits on the second and on a laboratory of level 1
    // Unused slots are inactive and have to be included to be checked. Slot 0 is the unmet node,
    // with a button that leads there; slot 1 is the laboratory's level, which is met and offers no
    // button; slot 2 is left over and hidden.
    const std::vector<ViewLaboratoryConditionSlot*> slots =
        lab.GetNode().GetComponentsInChildren<ViewLaboratoryConditionSlot>(Inactive::INCLUDE);
    ASSERT_TRUE(slots.front()->GetNode().ActiveSelf());
    EXPECT_TRUE(slots.front()->ButtonMove().GetNode().ActiveSelf());
    EXPECT_TRUE(slots.at(1)->GetNode().ActiveSelf()) << "the laboratory's level, met, is still listed";
    const std::string met =
        slots.at(1)->GetNode().FindDescendant("_textCondition")->GetComponent<Text>()->GetText();
    EXPECT_EQ(met.find("<color"), std::string::npos) << met;
    EXPECT_FALSE(slots.at(1)->ButtonMove().GetNode().ActiveSelf());
    EXPECT_FALSE(slots.at(2)->GetNode().ActiveSelf());

    // The refusal is tried before the move below, because moving changes the chosen node and with
    // it the conditions that apply.
    lab.OnClickResearch();
    EXPECT_EQ(LastNotice(), Words(TextId{21046}));
    EXPECT_TRUE(network->Sent(RESEARCH_URL).empty());

    slots.front()->ButtonMove().clicked.Emit();
    EXPECT_EQ(lab.CurNodeId(), 2);
}

TEST_F(DemonTownBuildingPanelsTest, TheLaboratoryInFrontOfTheTownFollowsTheCostsGainedElsewhere) {
    constexpr int TIMBER = 20200;
    vantel::ServerDataBuilding laboratory;
    laboratory.buildingId = LABORATORY;
    laboratory.level = 1;
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {laboratory};
    Player::DemonTown::Init(town);
    network->Answer(LABORATORY_URL, R"({"researches":[]})");
    OpenDemonTownScreen(DemonTownBuildingType::Laboratory);
    StepSeconds(1);
    DemonTownBuildingLaboratory& lab =
        *Node::FindComponents<DemonTownBuildingLaboratory>(Inactive::INCLUDE).front();
    Node& costs = *lab.GetNode().FindDescendant("_goCostWrap");
    ASSERT_TRUE(costs.ActiveInHierarchy());
    // The look is a string used just for comparison: it has to change when the costs become
    // affordable, whatever form that change takes.
    const std::string short_ = UITest::LookOf(costs);

    // The first node's gold and timber, won in a fight behind the town.
    user->Items().AddItemCount(GOLD, Decimal(3000), LogSourceType::adventure);
    user->Items().AddItemCount(TIMBER, Decimal(50), LogSourceType::adventure);
    Step();
    const std::string held = UITest::LookOf(costs);
    EXPECT_NE(held, short_);

    lab.Close();
    Step();
    network->Answer(LABORATORY_URL, R"({"researches":[]})");
    OpenDemonTownScreen(DemonTownBuildingType::Laboratory);
    StepSeconds(1);
    // A fresh opening must look the same as the live redraw did, so the redraw missed nothing. The
    // reference to the costs is still good because closing keeps the panel and opening uses it
    // again.
    EXPECT_EQ(UITest::LookOf(costs), held);
}

TEST_F(DemonTownBuildingPanelsTest, AChangeBehindTheMagicLaboratoryInFrontOfTheTownLeavesAPromotionPlaying) {
    vantel::ServerDataBuilding magicLaboratory;
    magicLaboratory.buildingId = MAGIC_LABORATORY;
    magicLaboratory.level = 1;
    vantel::ResponseGetMyDemonTown town;
    town.buildings = {magicLaboratory};
    Player::DemonTown::Init(town);
    network->Answer(GOLEM_URL, R"({"golem":{"grade":1,"level":4,"canPromote":true}})");
    OpenDemonTownScreen(DemonTownBuildingType::MagicLaboratory);
    StepSeconds(1);
    DemonTownBuildingMagicLaboratory& lab =
        *Node::FindComponents<DemonTownBuildingMagicLaboratory>(Inactive::INCLUDE).front();
    network->Answer(PROMOTE_URL, R"({"isPromoteSuccess":true,"golem":{"grade":2,"level":0}})");
    lab.OnClickEnter();
    StepSeconds(0.5);
    // Here the change comes from the user's items and reaches the panel through the opened town,
    // where the earlier test raises the town's signal by hand.
    user->Items().AddItemCount(GOLD, Decimal(1), LogSourceType::adventure);
    Step();
    EXPECT_TRUE(Shows(lab, "_goEvolutionEffect"));
}

// A fight behind the town drops gold every second, and the laboratory under the tickets redraws with it.
TEST_F(DemonTownBuildingPanelsTest,
       TheTicketPopupOverTheLaboratoryKeepsItsBarAndTheLaboratoryThenTakesItsOwn) {
    constexpr int KST_HOURS = 9;
    constexpr int TICKET = GameVariables::SpeedUpTicketItemId;
    const std::vector<int64_t> laboratoryBar{GOLD, 20194, 20196};
    // The game panel is built before the laboratory opens so that the currency bar is there to be
    // claimed. Other tests here do not read the bar and go without it.
    Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    // The end lies an hour ahead: 12:00 in Korea plus one hour less nine is 04:00 UTC. The
    // research thus runs through the whole test and there is something for the tickets to speed
    // up.
    const std::string running = Format(
        R"([{{"nodeId":1,"currLevel":0,"status":2,"researchEndTime":"{0}"}}])",
        TimeManager::ServerTimeKstNow().AddHours(1 - KST_HOURS).WithKind(DateTimeKind::Utc).ToString("o"));
    Hold(TICKET, 5);
    DemonTownBuildingLaboratory& lab = ShowLaboratoryInTown(1, running);
    EXPECT_EQ(CurrenciesOfThePopupBar(), laboratoryBar);

    lab.GetNode().FindDescendant("_uIButtonAcceleration")->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(CurrenciesOfThePopupBar(), std::vector<int64_t>{TICKET});
    // The bar is read after every drop and not just at the end, so a laboratory that took it back
    // on any one redraw would be caught, with the drop's number in the message.
    for (int drop = 0; drop < 3; ++drop) {
        user->Items().AddItemCount(GOLD, Decimal(7), LogSourceType::adventure);
        StepSeconds(1);
        EXPECT_EQ(CurrenciesOfThePopupBar(), std::vector<int64_t>{TICKET}) << drop;
    }

    // The laboratory was never closed, so it has to claim the bar again when the popup above it
    // goes, without being opened anew.
    PopPanel();
    Step();
    EXPECT_EQ(CurrenciesOfThePopupBar(), laboratoryBar);
}

}  // namespace
}  // namespace ember
