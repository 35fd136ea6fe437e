/*
 * Checks the grade, bulk and star promotions, the replace tab and the combination table, using
 * small tables and canned server answers. The fixture fills the shared Preset and BeastDemon
 * models with nine beast demons, and a test that needs others calls Init again before it opens a
 * panel. Taps go by position in the panel's list, while slots and request bodies hold pkIds, so
 * the expected numbers depend on the order of the records. Requests are answered by routes
 * registered beforehand, and Confirm presses through the popup that stands between a click and its
 * request.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/preset/Preset.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/beast_demon/UIBeastDemonCombineAllPopup.h"
#include "screens/beast_demon/UIBeastDemonCombineTreeLIstPopup.h"
#include "screens/beast_demon/UIBeastDemonInfoPromotePopup.h"
#include "screens/beast_demon/UIBeastDemonPromotePanel.h"
#include "screens/soul/CompanionSlotViews.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* GRADE_URL = "/beast-demon/7/promote/grade";
constexpr const char* BULK_URL = "/beast-demon/7/promote/grade/bulk";
constexpr const char* STAR_URL = "/beast-demon/7/promote/star-grade";
constexpr const char* REPLACE_URL = "/beast-demon/7/replace/";
// This is also the beginning of the four paths above, so when a test answers it together with one
// of them, it has to be registered first or it takes their requests.
constexpr const char* LIST_URL = "/beast-demon/7/";
/// The shipped price of a first replace.
constexpr int REPLACE_PRICE_ID = 101;
constexpr int REPLACE_PRICE = 100;
// Takes two numbers: with one replace allowed and one made, it is filled with 0 and 1.
constexpr TextId REPLACES_LEFT_TEXT{31774};
// These are pkIds that follow the free 1 to 6. They stay single digits so that a request body can
// be searched for them as plain text.
constexpr int WORN = 7;
constexpr int IN_PRESET = 8;
constexpr int ONE_STAR = 9;

// All three are whole kinds. Id 0 is the grade 2 material used by Whole, and id 2 is the grade 5
// one that the replace tests hold.
constexpr const char* BEAST_DEMONS = R"([{"id": 0, "grade": 2, "beastDemonType": 1},
                                         {"id": 1, "grade": 3, "beastDemonType": 1},
                                         {"id": 2, "grade": 5, "beastDemonType": 1}])";
/// Each grade's rows in star order: what makes its star grade 0, then one star grade more each.
constexpr const char* PROMOTIONS = R"([
    {"id": 0, "grade": 2, "starGrade": 0, "promoteType": 0, "promotionMaterialGrades": [2],
     "promotionMaterialStarGrades": [0], "promotionMaterialAmounts": [1]},
    {"id": 1, "grade": 2, "starGrade": 1, "promoteType": 0, "promotionMaterialGrades": [2, 2],
     "promotionMaterialStarGrades": [0, 0], "promotionMaterialAmounts": [1, 1]},
    {"id": 2, "grade": 3, "starGrade": 0, "promoteType": 1, "promotionMaterialGrades": [2],
     "promotionMaterialStarGrades": [0], "promotionMaterialAmounts": [3]}])";

// Builds one record of kind 0, always grade 2. Doubled braces are literal ones for Format, and the
// flag is written as a bare JSON word. The text is the same for the same arguments, which the list
// helpers below rely on to find a record again.
std::string Whole(int pkId, int starGrade = 0, bool worn = false) {
    return Format(
        R"({{"pkId":{0},"beastDemonId":0,"beastDemonType":1,"grade":2,"starGrade":{1},"isEquipped":{2}}})",
        pkId, starGrade, worn ? "true" : "false");
}

/// Six free grade-2 beast demons, a worn one, one in a preset and one at star grade 1.
std::string HeldJson() {
    std::string records;
    for (int pkId = 1; pkId <= 6; ++pkId) {
        records += Whole(pkId) + ",";
    }
    // Nothing in the record of IN_PRESET tells it from a free one; the transport preset set up by
    // the fixture does that. The order here is also the order of the list, so ONE_STAR comes last.
    records += Whole(WORN, 0, true) + "," + Whole(IN_PRESET) + "," + Whole(ONE_STAR, 1);
    return Format(R"({{"beastDemon":[{0}],"characterStatus":{{"capacity":20}}}})", records);
}

class UIBeastDemonPromotePanelTest : public SessionTest {
protected:
    UIBeastDemonPromotePanelTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"beastDemonData", BEAST_DEMONS},
                          {"beastDemonPromoteData", PROMOTIONS},
                          {"beastDemonConstData", R"({"legendaryGradeReplaceCount": 1})"}}));
        LoadShippedTables();
        MakePopupManagers();
        Step();
        // Of the four answers just the transport one names a beast demon, IN_PRESET. Tests that
        // call BeastDemon::Init again change the list but leave these presets as they are.
        Player::Preset::Init(
            Json::Parse<vantel::ResponseGetDemonPreset>(R"({"presetDemons":[]})"),
            Json::Parse<vantel::ResponseGetTransportPreset>(Format(
                R"({{"presetTransports":[{{"presetTransportId":50,"beastDemonPkId":{0}}}]}})", IN_PRESET)),
            Json::Parse<vantel::ResponseGetMyPreset>(R"({"presets":[{"presetId":31,"isEquipped":true}]})"),
            Json::Parse<vantel::ResponseGetContentPreset>(R"({"presetContents":[]})"));
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HeldJson()), {});
    }

    UIBeastDemonPromotePanel& OpenPanel() {
        Ref<UIBeastDemonPromotePanel> panel = UIManagedPanel::Get<UIBeastDemonPromotePanel>();
        panel->Open();
        StepSeconds(0.3);
        return *panel;
    }

    // Keeps the order of the list, so an ElementsAre on the result checks the order as well as the
    // members.
    static std::vector<int> PkIds(const Player::BeastDemon::CacheList& list) {
        std::vector<int> ids;
        for (const auto& cache : list) {
            ids.push_back(cache->PkId());
        }
        return ids;
    }

    void Confirm() {
        // The popup may come up a frame after the click, so one step passes before it is looked
        // for.
        Step();
        const std::vector<UIConfirmPopup*> popups = Node::FindComponents<UIConfirmPopup>();
        // A failed ASSERT leaves just this helper, and the calling test runs on. Callers therefore
        // check the sent request themselves.
        ASSERT_FALSE(popups.empty());
        Node* first = popups.back()->GetNode().FindDescendant("first");
        Input::InjectTap(RectTransform::Of(*first).WorldRect().Center());
        // Leaves time for the popup to close, the request to go out and its answer to be handled.
        StepSeconds(0.5);
    }

    /// The list as the server tells it again, with three more free beast demons, or with the first one worn.
    void Fetch(const std::string& list) {
        network->Answer("/beast-demon/7", list);
        Await(Player::BeastDemon::AsyncGetBeastDemonList(true));
    }

    static std::string WithThreeMore() {
        std::string list = HeldJson();
        // The first record is replaced by itself and three new ones, so 10, 11 and 12 stand right
        // behind 1 and push the others back. Whole(1) cannot match pkId 10 to 12, since a comma
        // follows the number.
        const std::string more = Whole(1) + "," + Whole(10) + "," + Whole(11) + "," + Whole(12);
        return list.replace(list.find(Whole(1)), Whole(1).size(), more);
    }

    static std::string WithTheFirstWorn() {
        std::string list = HeldJson();
        // The record keeps its place and its pkId; nothing but the worn flag differs.
        return list.replace(list.find(Whole(1)), Whole(1).size(), Whole(1, 0, true));
    }

    void AnswerList() {
        network->Answer("/beast-demon/7", HeldJson());
        network->Answer("/beast-demon/7/collection", R"({"collection":[]})");
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIBeastDemonPromotePanelTest, WornAndPresetBeastDemonsAreNeverListedOrChosen) {
    UIBeastDemonPromotePanel& panel = OpenPanel();
    // 7 and 8 are left out, so the list has seven entries and ONE_STAR sits at index 6.
    EXPECT_THAT(PkIds(panel.Listed()), ElementsAre(1, 2, 3, 4, 5, 6, ONE_STAR));
    panel.OnClickAutoChoice();
    // The promotion to grade 3 takes three of grade 2 at star grade 0, so there are three slots,
    // filled from the front of the list.
    EXPECT_THAT(panel.Slots().PkIds(), ElementsAre(1, 2, 3));

    panel.OnTabBtnClick(static_cast<int>(UIBeastDemonPromotePanel::TabType::Replace));
    // The beast demons held are all grade 2, and the replace tab lists none of them. With nothing
    // to choose, the click ends in a notice.
    EXPECT_THAT(panel.Listed(), IsEmpty());
    panel.OnClickReplace();
    EXPECT_EQ(LastNotice(), "Choose a beast demon to replace.");
}

TEST_F(UIBeastDemonPromotePanelTest, ATapFillsTheSlotOfItsStarGradeFreesItAgainAndIsRefusedWhenNoneFits) {
    UIBeastDemonPromotePanel& panel = OpenPanel();
    // The slots are still empty here, so the promotion is refused before anything is confirmed.
    panel.OnClickPromote();
    EXPECT_EQ(LastNotice(), "Not enough beast demons to promote.");
    panel.OnClickBeastDemon(6);  // star grade 1: every slot asks for 0
    EXPECT_EQ(LastNotice(), "No empty slot asks for that star grade.");
    // Indexes 0 to 2 fill the three slots with pkIds 1, 2 and 3; the fourth tap finds none left.
    for (int index = 0; index < 4; ++index) {
        panel.OnClickBeastDemon(index);
    }
    EXPECT_EQ(LastNotice(), "Every slot is filled.");
    // Index 1 is pkId 2, which is already in a slot, so the tap takes it out although every slot
    // is full.
    panel.OnClickBeastDemon(1);
    // The freed slot reads -1 and the third keeps its beast demon: slots do not move up to close a
    // gap.
    EXPECT_THAT(panel.Slots().PkIds(), ElementsAre(1, -1, 3));
}

TEST_F(UIBeastDemonPromotePanelTest, APromotionSendsTheFirstSlotApartAndARefusalLeavesTheListAndInput) {
    UIBeastDemonPromotePanel& panel = OpenPanel();
    panel.OnClickAutoChoice();
    // The tests use this code for a refusal by the server, in contrast to a plain answer such as
    // "{}".
    network->Answer(GRADE_URL, R"({"successCode":20})");
    panel.OnClickPromote();
    Confirm();
    ASSERT_EQ(network->Sent(GRADE_URL).size(), 1u);
    // promoteDataId 2 is the row that makes grade 3. The first slot forms a group of its own and
    // the other two share the second, so the order of the slots matters to the request.
    EXPECT_EQ(network->Sent(GRADE_URL)[0].body, R"({"promoteDataId":2,"materialPkIdList":[[1],[2,3]]})");
    EXPECT_FALSE(InputManager::IsLocked());
    // Seven as before the try: a refusal uses up no material. The slots are emptied all the same,
    // so the player has to choose again.
    EXPECT_EQ(panel.Listed().size(), 7u);
    EXPECT_THAT(panel.Slots().PkIds(), ElementsAre(-1, -1, -1));
}

TEST_F(UIBeastDemonPromotePanelTest, OnlyAHighestGradeBeastDemonWithoutStarsIsReplacedAndNoMoreThanAllowed) {
    // Each record meets one rule: 20 has a star and is not listed at all, while 21 has used the
    // single replace that legendaryGradeReplaceCount allows. It is still listed and is refused at
    // the click.
    Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(R"({"beastDemon":[
        {"pkId":20,"beastDemonId":2,"beastDemonType":1,"grade":5,"starGrade":1},
        {"pkId":21,"beastDemonId":2,"beastDemonType":1,"grade":5,"replaceCount":1}]})"),
                             {});
    UIBeastDemonPromotePanel& panel = OpenPanel();
    panel.OnTabBtnClick(static_cast<int>(UIBeastDemonPromotePanel::TabType::Replace));
    EXPECT_THAT(PkIds(panel.Listed()), ElementsAre(21));
    panel.OnClickBeastDemon(0);
    panel.OnClickReplace();
    EXPECT_EQ(LastNotice(), "This beast demon cannot be replaced again.");
    // The confirm popup would need a moment to come up, so its absence is checked after a wait.
    StepSeconds(0.3);
    EXPECT_TRUE(Node::FindComponents<UIConfirmPopup>().empty());
}

TEST_F(UIBeastDemonPromotePanelTest, TheReplaceReminderBoxSaysThatItsTickMutesTheReminder) {
    UIBeastDemonPromotePanel& panel = OpenPanel();
    panel.OnTabBtnClick(static_cast<int>(UIBeastDemonPromotePanel::TabType::Replace));
    const Node& row = *panel.GetNode().FindDescendant("_goReplaceReddot");
    const Node& tick = *row.FindDescendant("_goReddotCheck");
    // The test starts from an unset flag; were it set already, the tap would clear it and the
    // checks below would be turned round.
    ASSERT_FALSE(user.Companions().IsBeastDemonReplaceReddot());
    EXPECT_FALSE(tick.ActiveInHierarchy());
    // The flag set hides the replace red dot, so the ticked box must read as muting it.
    Input::InjectTap(RectTransform::Of(*row.FindDescendant("_buttonReddotCheck")).WorldRect().Center());
    Step();
    EXPECT_TRUE(user.Companions().IsBeastDemonReplaceReddot());
    EXPECT_TRUE(tick.ActiveInHierarchy());
    // Collects every text in the row, so a second label beside the expected one fails the test
    // too.
    std::vector<std::string> words;
    for (const Text* text : row.GetComponentsInChildren<Text>()) {
        words.push_back(text->PlainText());
    }
    EXPECT_THAT(words, ElementsAre("Mute free replacement reminders"));
}

TEST_F(UIBeastDemonPromotePanelTest, AReplaceKeepsItsChoiceShowsWhatIsLeftAndPlaysItsEffectOnce) {
    // BEFORE has no replaceCount, which counts as none made; AFTER is the same pkId with one. The
    // shared pkId is what lets the choice carry over the replace.
    constexpr const char* BEFORE = R"({"pkId":21,"beastDemonId":2,"beastDemonType":1,"grade":5})";
    constexpr const char* AFTER =
        R"({"pkId":21,"beastDemonId":2,"beastDemonType":1,"grade":5,"replaceCount":1})";
    Player::BeastDemon::Init(
        Json::Parse<vantel::ResponseGetBeastDemonList>(Format(R"({{"beastDemon":[{0}]}})", BEFORE)), {});
    // Exactly the price of one replace is put in, so the 0 checked at the end shows that it was
    // paid once and in full.
    user.Items().AddItemCount(REPLACE_PRICE_ID, REPLACE_PRICE, LogSourceType::item_use);
    UIBeastDemonPromotePanel& panel = OpenPanel();
    panel.OnTabBtnClick(static_cast<int>(UIBeastDemonPromotePanel::TabType::Replace));
    panel.OnClickBeastDemon(0);
    // The newest route wins, so the list's own comes first.
    network->Answer(LIST_URL, Format(R"({{"beastDemon":[{0}]}})", AFTER));
    network->Answer(REPLACE_URL, Format(R"({{"replaceBeastDemon":{0}}})", AFTER));
    panel.OnClickReplace();
    Confirm();
    // The panel's own flash; each slot has an effect of the same name.
    const Node& effect = *panel.GetNode().FindDescendant("glow");
    // The effect is watched for 30 steps of 0.1 seconds instead of at one moment, so the test does
    // not depend on when it starts. It has to be seen at least once and be gone after the 3
    // seconds.
    bool played = false;
    for (int frame = 0; frame < 30; ++frame) {
        played = played || effect.ActiveInHierarchy();
        StepSeconds(0.1);
    }
    EXPECT_TRUE(played) << "the replace plays";
    EXPECT_FALSE(effect.ActiveInHierarchy()) << "and ends";
    EXPECT_EQ(user.Items().GetItemCount(REPLACE_PRICE_ID), 0);
    const Text& desc = *panel.GetNode().FindDescendant("_textDesc")->GetComponent<Text>();
    // 1 allowed less 1 made leaves 0. The text carries these numbers because 21 is still chosen
    // after the list was read again.
    EXPECT_EQ(desc.PlainText(), Localization::Dev(REPLACES_LEFT_TEXT, 0, 1))
        << "the same beast demon stays chosen";
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonPromotePanelTest, TheBeastDemonChosenForReplaceIsMarkedUntilItIsTappedAgain) {
    Player::BeastDemon::Init(
        Json::Parse<vantel::ResponseGetBeastDemonList>(
            R"({"beastDemon":[{"pkId":21,"beastDemonId":2,"beastDemonType":1,"grade":5}]})"),
        {});
    UIBeastDemonPromotePanel& panel = OpenPanel();
    panel.OnTabBtnClick(static_cast<int>(UIBeastDemonPromotePanel::TabType::Replace));
    // True when any slot in the panel shows its mark, whether in the list or elsewhere, so after
    // the second tap no mark may be left anywhere.
    const auto marked = [&panel] {
        for (const ViewBeastDemonSlot* view : panel.GetNode().GetComponentsInChildren<ViewBeastDemonSlot>()) {
            if (view->GetNode().FindDescendant("_goSelect")->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(marked());
    panel.OnClickBeastDemon(0);
    Step();
    EXPECT_TRUE(marked());
    // The same index again: a tap on the chosen one takes the choice back.
    panel.OnClickBeastDemon(0);
    Step();
    EXPECT_FALSE(marked());
}

TEST_F(UIBeastDemonPromotePanelTest, AReplaceChoiceThatIsNoLongerListedIsDroppedAtTheNextOpening) {
    Player::BeastDemon::Init(
        Json::Parse<vantel::ResponseGetBeastDemonList>(
            R"({"beastDemon":[{"pkId":21,"beastDemonId":2,"beastDemonType":1,"grade":5}]})"),
        {});
    UIBeastDemonPromotePanel& panel = OpenPanel();
    panel.OnTabBtnClick(static_cast<int>(UIBeastDemonPromotePanel::TabType::Replace));
    panel.OnClickBeastDemon(0);
    // The choice is made before the panel closes, so it could still be there at the next opening.
    panel.OnBackBtnClick();
    StepSeconds(0.3);
    // Worn since: the replace tab no longer offers it.
    Player::BeastDemon::ObtainBeastDemonPkIdMap->At(21)->UpdateEquipData(true);
    OpenPanel();
    EXPECT_THAT(panel.Listed(), IsEmpty());
    // A choice left over from before would pass this check and bring up the confirm popup for a
    // worn beast demon.
    panel.OnClickReplace();
    EXPECT_EQ(LastNotice(), "Choose a beast demon to replace.");
    StepSeconds(0.3);
    EXPECT_TRUE(Node::FindComponents<UIConfirmPopup>().empty());
}

TEST_F(UIBeastDemonPromotePanelTest, TheBulkPromotionOffersOnlyFreeBeastDemonsOnceEach) {
    Ref<UIBeastDemonCombineAllPopup> popup = UIManagedPanel::Get<UIBeastDemonCombineAllPopup>();
    popup->Open();
    StepSeconds(0.3);
    // Six free ones at star grade 0 make 6 / 3 = 2 sets. ONE_STAR fits no slot, and the worn and
    // preset ones are not offered.
    ASSERT_EQ(popup->Sets().size(), 2u);
    // Each set has the shape of a single promotion, one apart and two together, and the second
    // starts where the first ended, so no pkId is used twice.
    EXPECT_THAT(popup->Sets()[0].materialPkIdList, ElementsAre(ElementsAre(1), ElementsAre(2, 3)));
    EXPECT_THAT(popup->Sets()[1].materialPkIdList, ElementsAre(ElementsAre(4), ElementsAre(5, 6)));

    network->Answer(BULK_URL, R"({"successCode":20})");
    popup->OnClickCombine();
    Confirm();
    ASSERT_EQ(network->Sent(BULK_URL).size(), 1u);
    const std::string body = network->Sent(BULK_URL)[0].body;
    // A plain text search works because the ids that may be sent are 1 to 6 and the promotion row
    // is 2, so a 7 or an 8 can come from nothing else.
    for (const int kept : {WORN, IN_PRESET}) {
        EXPECT_EQ(body.find(std::to_string(kept)), std::string::npos) << body;
    }
    // Refused or not, the popup closes and the input comes back.
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonPromotePanelTest, WithTooFewFreeBeastDemonsNoSetIsBuiltAndNothingIsSent) {
    Player::BeastDemon::Init(
        Json::Parse<vantel::ResponseGetBeastDemonList>(
            Format(R"({{"beastDemon":[{0},{1},{2}]}})", Whole(1), Whole(2), Whole(WORN, 0, true))),
        {});
    Ref<UIBeastDemonCombineAllPopup> popup = UIManagedPanel::Get<UIBeastDemonCombineAllPopup>();
    popup->Open();
    StepSeconds(0.3);
    EXPECT_THAT(popup->Sets(), IsEmpty());
    popup->OnClickCombine();
    EXPECT_EQ(LastNotice(), "Not enough beast demons to promote.");
    EXPECT_TRUE(network->Sent(BULK_URL).empty());
}

TEST_F(UIBeastDemonPromotePanelTest, AStarPromotionAsksForTheNextRowsMaterialsAndStopsAtTheLast) {
    Ref<UIBeastDemonInfoPromotePopup> popup = UIManagedPanel::Get<UIBeastDemonInfoPromotePopup>();
    // The rows for grade 2 end at star grade 1, which this one already has. With no next row the
    // popup shows a notice and does not open.
    popup->Open(*Player::BeastDemon::ObtainBeastDemonPkIdMap->At(ONE_STAR));
    EXPECT_EQ(LastNotice(), "It is at its highest star grade.");
    EXPECT_FALSE(popup->GetNode().ActiveInHierarchy());

    // The red dot check below means something just while the system is on; with it off the dot
    // could be missing for that reason alone.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    popup->Open(*Player::BeastDemon::ObtainBeastDemonPkIdMap->At(1));
    StepSeconds(0.3);
    // The beast demon promoted shows, without the mark of a new one.
    const ViewBeastDemonSlot& promoted =
        *popup->GetNode().FindDescendant("_mainSlot")->GetComponent<ViewBeastDemonSlot>();
    EXPECT_TRUE(promoted.GetNode().ActiveInHierarchy());
    EXPECT_FALSE(Ref(promoted.RedDot)->IsRedDotOn());
    // Neither itself, the worn, the preset's nor a star grade no slot asks for.
    EXPECT_THAT(PkIds(popup->Listed()), ElementsAre(2, 3, 4, 5, 6));
    // Two materials are asked for, and the beast demon being promoted is the first. The other slot
    // is still empty, so the click is refused.
    popup->OnClickPromote();
    EXPECT_EQ(LastNotice(), "Fill every slot first.");
    // Index 0 is pkId 2 here, because the one being promoted is left out of the list.
    popup->OnClickBeastDemon(0);
    network->Answer(STAR_URL, R"({"successCode":20})");
    popup->OnClickPromote();
    // No confirm popup comes in between as it does for a grade promotion, so waiting is enough.
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(STAR_URL).size(), 1u);
    // Row 1 takes grade 2 to star grade 1. The promoted one goes first in its own group, followed
    // by the chosen material.
    EXPECT_EQ(network->Sent(STAR_URL)[0].body, R"({"promoteDataId":1,"materialPkIdList":[[1],[2]]})");
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonPromotePanelTest, TheCombinationTableJoinsTwoMaterialsWithAPlusAndCountsOnlyRepeats) {
    Ref<UIBeastDemonCombineTreeLIstPopup> popup = UIManagedPanel::Get<UIBeastDemonCombineTreeLIstPopup>();
    popup->Open();
    StepSeconds(0.3);
    const std::vector<ViewBeastDemonCombineTreeListSlot*> rows =
        Node::FindComponents<ViewBeastDemonCombineTreeListSlot>();
    // One row for each entry of PROMOTIONS, compared with the cases by index and so in the same
    // order.
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        bool twoMaterials;
        const char* leftCount;
    };
    // One material, two of one each, then one material taken three times.
    const std::vector<Case> cases{{false, ""}, {true, ""}, {false, "x3"}};
    for (size_t index = 0; index < cases.size(); ++index) {
        const ViewBeastDemonCombineTreeListSlot& row = *rows[index];
        // Whether there are two sides depends on the number of material entries, not on the
        // amount: [1, 1] gives a plus, while a single [3] gives one side marked x3.
        EXPECT_EQ(row._plusMark->ActiveSelf(), cases[index].twoMaterials) << index;
        EXPECT_EQ(row.ViewBeastDemonSlotRight->GetNode().ActiveSelf(), cases[index].twoMaterials) << index;
        Node& count = *row.ViewBeastDemonSlotLeft->GetNode().FindDescendant("_textCount");
        // An amount of 1 leaves the count empty, so "x1" is never expected.
        EXPECT_EQ(count.GetComponent<Text>()->GetText(), cases[index].leftCount) << index;
    }
}

TEST_F(UIBeastDemonPromotePanelTest, ThePanelAndTheBulkPopupShowWhatAFreshOpeningWouldAfterTheListChanges) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // One change makes the list longer and the other takes an entry out, so both ways of going
    // stale are covered.
    const std::vector<Change> changes = {
        {"beast demons come in elsewhere", [&] { Fetch(WithThreeMore()); }},
        {"a listed one is worn elsewhere", [&] { Fetch(WithTheFirstWorn()); }},
    };
    const auto openPanel = [&]() -> UIManagedPanel& { return OpenPanel(); };
    const auto openBulk = [&]() -> UIManagedPanel& {
        Ref<UIBeastDemonCombineAllPopup> popup = UIManagedPanel::Get<UIBeastDemonCombineAllPopup>();
        popup->Open();
        return *popup;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HeldJson()), {});
        ExpectFollowsTheState(*this, openPanel, change.make);
        // The panel's run has already applied the change, so the list is put back; otherwise the
        // bulk popup would open on the changed list and see no difference.
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HeldJson()), {});
        ExpectFollowsTheState(*this, openBulk, change.make);
    }
}

TEST_F(UIBeastDemonPromotePanelTest, TheChosenMaterialsOutlastAChange) {
    UIBeastDemonPromotePanel& panel = OpenPanel();
    // Index 1 is pkId 2, the number expected in the slot below.
    panel.OnClickBeastDemon(1);
    Fetch(WithThreeMore());
    Step();
    // Three new records now stand before that of pkId 2, so a choice remembered by its index could
    // end up on another beast demon. It has to be kept by pkId.
    EXPECT_THAT(panel.Slots().PkIds(), ElementsAre(2, -1, -1));
    // The seven listed before and the three that came in.
    EXPECT_EQ(panel.Listed().size(), 10u);
}

TEST_F(UIBeastDemonPromotePanelTest, TheStarPromotionFollowsTheListAndKeepsTheChosenMaterials) {
    const auto open = [&]() -> UIManagedPanel& {
        Ref<UIBeastDemonInfoPromotePopup> popup = UIManagedPanel::Get<UIBeastDemonInfoPromotePopup>();
        // Looked up at each opening, because the list is set up anew between the two parts of this
        // test.
        popup->Open(*Player::BeastDemon::ObtainBeastDemonPkIdMap->At(1));
        return *popup;
    };
    ExpectFollowsTheState(*this, open, [&] { Fetch(WithThreeMore()); });

    Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HeldJson()), {});
    // The cast holds because the lambda returns this very popup under its base type.
    auto& popup = static_cast<UIBeastDemonInfoPromotePopup&>(open());
    Step();
    popup.OnClickBeastDemon(0);
    // Taken before the change and compared as a whole, so the test does not depend on how the
    // promoted one and its material are laid out.
    const std::vector<int> chosen = popup.Slots().PkIds();
    // The one now worn is pkId 1, the beast demon being promoted and not a material, so the chosen
    // material has no reason to drop out.
    Fetch(WithTheFirstWorn());
    Step();
    EXPECT_EQ(popup.Slots().PkIds(), chosen);
}

}  // namespace
}  // namespace ember
