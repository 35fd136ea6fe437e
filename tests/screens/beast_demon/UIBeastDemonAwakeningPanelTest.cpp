/*
 * Checks the awakening panel, its slot popup and its chance popup over small tables and one held
 * beast demon. The constructor loads the tables and feeds HELD to the beast demon model, and
 * OpenPanel and OpenSlot then open a screen over that model. Tests act through the screens' click
 * handlers and read back the rows, the notices, the requests sent, the price held and the model.
 * Fetch changes one piece of HELD and has the model load it again, which is how the tests that
 * compare an open panel with a fresh one alter the state.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/beast_demon/UIAwakeningReplacePopup.h"
#include "screens/beast_demon/UIBeastDemonAwakeningChancePopup.h"
#include "screens/beast_demon/UIBeastDemonAwakeningPanel.h"
#include "screens/beast_demon/ViewBeastDemonAwakeningEffectSlot.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/effects/UIModeling.h"

namespace ember {
namespace {

constexpr const char* AWAKEN_URL = "/beast-demon/7/ability/awakening";
constexpr const char* TAKE_URL = "/beast-demon/7/ability/replace";
constexpr int PRICE_ID = 101;
// The price and its item id repeat awakeningCurrencyAmount and awakeningCurrencyKey in AWAKENING,
// so a change to one needs the other.
constexpr int PRICE = 5;
// The pkId of the one beast demon in HELD, which is its key in the owned map. Its beastDemonId is
// 0.
constexpr int SHOWN = 5;

constexpr const char* BEAST_DEMONS = R"([{"id": 0, "grade": 1, "beastDemonType": 1}])";
/// Three normal slots and two extra ones, opening at star grades 2 and 0.
constexpr const char* AWAKENING = R"([{"grade": 1, "slots": [1, 2, 0], "extraSlots": [3, 1],
    "extraSlotStarGrades": [2, 0], "awakeningCurrencyKey": 101, "awakeningCurrencyAmount": 5}])";
// The two grades of an element have different ranges, so a span from the lowest minimum to the
// highest maximum, 1 to 9 for element 1 and 10 to 400 for element 3, cannot be mistaken for the
// range of one grade.
constexpr const char* AWAKENING_EFFECTS = R"([
    {"elementType": 1, "grade": 1, "effectTypes": ["MOD_STR"], "minEffectValues": [1], "maxEffectValues": [2],
     "precision": [1]},
    {"elementType": 1, "grade": 2, "effectTypes": ["MOD_STR"], "minEffectValues": [3], "maxEffectValues": [9],
     "precision": [1]},
    {"elementType": 3, "grade": 1, "effectTypes": ["ADD_FIRE_POWER"], "minEffectValues": [10],
     "maxEffectValues": [20], "precision": [0]},
    {"elementType": 3, "grade": 2, "effectTypes": ["ADD_FIRE_POWER"], "minEffectValues": [30],
     "maxEffectValues": [400], "precision": [0]}])";
// The lmk is the text id that the tests pass to Localization::Dev for the effect's name, and the
// format shapes the value: a MOD_STR of 4 reads "+4%".
constexpr const char* EFFECTS = R"([{"effectType": "MOD_STR", "format": "#,0.##%", "lmk": 944031},
                                    {"effectType": "ADD_FIRE_POWER", "format": "{0}", "lmk": 944030}])";
/// Slot 0 holds an ability, slot 1 waits with a candidate too small to take.
constexpr const char* HELD = R"({"beastDemon": [
    {"pkId": 5, "beastDemonId": 0, "beastDemonType": 1, "grade": 1, "starGrade": 1, "awakeningAbilitySlot": [
        {"slotNumber": 0, "isExtraSlot": false, "equippedAbility": {"grade": 2, "effectTypeIndex": 0, "effectValue": 4}},
        {"slotNumber": 1, "isExtraSlot": false, "candidateAbility": {"grade": 1, "effectValue": 0.005}}]}],
    "characterStatus": {"capacity": 10, "fixedAwakeningCount": 30, "awakeningCount": 4}})";

/// The texts an awakening row shows, and whether it is locked.
struct RowShown {
    // The texts that are not empty, in the order in which the search below the row finds them.
    std::vector<std::string> texts;
    bool locked = false;
    // Whether the row offers a detail action. In these tests the rows that are locked have none.
    bool tappable = false;

    // Lets ElementsAre compare whole rows, so one expectation covers texts, lock and tap together.
    bool operator==(const RowShown&) const = default;
};

class UIBeastDemonAwakeningPanelTest : public SessionTest {
protected:
    // The tables go in before Init and before any screen opens, as the slots, prices and effects
    // that the tests expect come from them. The user member is already made by then, since member
    // initializers run before this body.
    UIBeastDemonAwakeningPanelTest() {
        UseShippedTables({.shared = {{"beastDemonData", BEAST_DEMONS},
                                     {"beastDemonAwakeningData", AWAKENING},
                                     {"beastDemonAwakeningEffectData", AWAKENING_EFFECTS},
                                     {"beastDemonAwakeningChanceData",
                                      R"([{"grade": 1, "chance": 90}, {"grade": 2, "chance": 10}])"},
                                     {"soulEffectData", EFFECTS}}});
        MakePopupManagers();
        Step();
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HELD), {});
    }

    // Looks the entry up on each call instead of keeping a reference, so it gives what the map
    // holds after a new Init or Fetch.
    static Player::BeastDemonCache& Held() { return *Player::BeastDemon::ObtainBeastDemonPkIdMap->At(SHOWN); }

    // Opens on index 0 of a list of one, so the shown beast demon is both the first and the last.
    UIBeastDemonAwakeningPanel& OpenPanel() {
        Ref<UIBeastDemonAwakeningPanel> panel = UIManagedPanel::Get<UIBeastDemonAwakeningPanel>();
        panel->Open(Held(), 0, {Player::BeastDemon::ObtainBeastDemonPkIdMap->At(SHOWN)});
        StepSeconds(0.3);
        return *panel;
    }

    static std::vector<RowShown> Rows() {
        std::vector<RowShown> shown;
        for (ViewBeastDemonAwakeningEffectSlot* view :
             Node::FindComponents<ViewBeastDemonAwakeningEffectSlot>()) {
            // The search covers the whole scene, so views that are inactive or belong to another
            // screen are dropped here and what remains is what the panel shows.
            if (!view->GetNode().ActiveInHierarchy() ||
                !view->GetNode().GetComponentInParent<UIBeastDemonAwakeningPanel>()) {
                continue;
            }
            RowShown row{.locked = view->IsLockShown(), .tappable = view->HasDetailAction()};
            for (Text* text : view->GetNode().GetComponentsInChildren<Text>()) {
                if (!text->PlainText().empty()) {
                    row.texts.push_back(text->PlainText());
                }
            }
            shown.push_back(row);
        }
        return shown;
    }

    // Opens the popup on one slot, named by its number and whether it is an extra one, as the two
    // kinds are numbered separately.
    UIAwakeningReplacePopup& OpenSlot(int slotNumber, bool isExtra = false) {
        Ref<UIAwakeningReplacePopup> popup = UIManagedPanel::Get<UIAwakeningReplacePopup>();
        // A slot that was never awakened has no record, and FindSlot then gives null. The popup
        // gets an empty optional for it and knows the slot only by number and kind.
        const auto* slot = BeastDemonAwakening::FindSlot(Held(), isExtra, slotNumber);
        popup->Open(Player::BeastDemon::ObtainBeastDemonPkIdMap->At(SHOWN),
                    slot ? std::optional(*slot) : std::nullopt, slotNumber, isExtra, [this] { ++callbacks; });
        StepSeconds(0.3);
        return *popup;
    }

    /// The list as the server tells it again, with one word of it changed.
    void Fetch(std::string_view from, std::string_view to) {
        std::string list = HELD;
        // Changes the first match only. The words must occur in HELD, as replace throws
        // std::out_of_range for the npos of a search that found nothing.
        list.replace(list.find(from), from.size(), to);
        network->Answer("/beast-demon/7", list);
        // Goes through the model's own fetch and waits for it, so the model holds the changed list
        // when this returns.
        Await(Player::BeastDemon::AsyncGetBeastDemonList(true));
    }

    Decimal HeldPrice() const { return user.Items().GetItemCount(PRICE_ID); }

    // A member initializer makes it, so it exists before the constructor body feeds the beast
    // demon model.
    UserInfoManager& user = *Make<UserInfoManager>();
    // Counts how often the slot popup ran the callback given to it in OpenSlot.
    int callbacks = 0;
};

TEST_F(UIBeastDemonAwakeningPanelTest, EveryNormalAndExtraSlotIsARowAndAnExtraSlotAboveTheStarsIsLocked) {
    UIBeastDemonAwakeningPanel& panel = OpenPanel();
    // Three normal slots and two extra ones from AWAKENING make five rows, though HELD has a
    // record for only two of them.
    EXPECT_EQ(panel.OnGetSlotCount(), 5);
    const std::string strength = Localization::Dev(TextId{944031});
    // Slot 1 has a candidate but nothing equipped, so it reads as not awakened. The first extra
    // slot opens at star grade 2, which the text counts from one as 3 stars, and the beast demon
    // is at 1, so it is locked. The second opens at 0 and is free.
    EXPECT_THAT(Rows(), testing::ElementsAre(RowShown{{strength, "+4%"}, false, true},
                                             RowShown{{"Not awakened"}, false, true},
                                             RowShown{{"Not awakened"}, false, true},
                                             RowShown{{"Not awakened", "Opens at 3 stars"}, true, false},
                                             RowShown{{"Not awakened"}, false, true}));
    panel.OnClickLeft(0);
    EXPECT_EQ(LastNotice(), "This is the first beast demon.");
    panel.OnClickRight(0);
    EXPECT_EQ(LastNotice(), "This is the last beast demon.");
}

// Alone in its list, the beast demon has none to go to on either side.
TEST_F(UIBeastDemonAwakeningPanelTest, TheArrowsOfAListOfOneLookOff) {
    UIBeastDemonAwakeningPanel& panel = OpenPanel();
    for (const char* arrow : {"leftBtn", "rightBtn"}) {
        // The sprite "button_round" is the look of an arrow that leads somewhere, so any other
        // sprite means that it looks off.
        EXPECT_NE(panel.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name(),
                  "button_round")
            << arrow;
    }
}

TEST_F(UIBeastDemonAwakeningPanelTest, BrowsingRedrawsTheSlotsOfTheBeastDemonNowShown) {
    // Beside the held one, a beast demon of one star and one of two, neither awakened.
    vantel::ResponseGetBeastDemonList three = Json::Parse<vantel::ResponseGetBeastDemonList>(HELD);
    for (const int starGrade : {1, 2}) {
        // A copy and not a reference, as push_back below may move the storage of the vector it
        // comes from. The loop gives pkIds 6 and 7 with star grades 1 and 2.
        vantel::BeastDemonDto bare = three.beastDemon[0];
        bare.pkId = SHOWN + starGrade;
        bare.starGrade = starGrade;
        bare.awakeningAbilitySlot.clear();
        three.beastDemon.push_back(bare);
    }
    Player::BeastDemon::Init(three, {});
    const auto& owned = *Player::BeastDemon::ObtainBeastDemonPkIdMap;
    Ref<UIBeastDemonAwakeningPanel> panel = UIManagedPanel::Get<UIBeastDemonAwakeningPanel>();
    // Opens on the middle one of three, so there is a neighbour to browse to on either side.
    panel->Open(*owned.At(SHOWN + 1), 1, {owned.At(SHOWN), owned.At(SHOWN + 1), owned.At(SHOWN + 2)});
    StepSeconds(0.3);
    const RowShown open{{"Not awakened"}, false, true};
    const RowShown locked{{"Not awakened", "Opens at 3 stars"}, true, false};
    EXPECT_THAT(Rows(), testing::ElementsAre(open, open, open, locked, open)) << "one star";

    // The handlers take the index being left: right from 1 shows index 2, whose star grade of 2
    // just reaches what the first extra slot needs.
    panel->OnClickRight(1);
    EXPECT_THAT(Rows(), testing::ElementsAre(open, open, open, open, open)) << "two stars open the slot";

    // Two steps to the left, from 2 to 1 and from 1 to 0, end at the held one with its ability of
    // 4. A row left over from the page before would show here.
    panel->OnClickLeft(2);
    panel->OnClickLeft(1);
    const std::string strength = Localization::Dev(TextId{944031});
    EXPECT_THAT(Rows(),
                testing::ElementsAre(RowShown{{strength, "+4%"}, false, true}, open, open, locked, open))
        << "back at the first";
}

TEST_F(UIBeastDemonAwakeningPanelTest, ACandidateTooSmallToTakeAndAnAwakeningShortOfItsPriceSendNothing) {
    // Slot 1 holds the candidate of 0.005, which counts as no ability to take.
    UIAwakeningReplacePopup& popup = OpenSlot(1);
    popup.OnClickReplace();
    EXPECT_EQ(LastNotice(), "There is no new ability to take.");
    // One short of the price: 4 held against 5.
    user.Items().AddItemCount(PRICE_ID, PRICE - 1, LogSourceType::item_use);
    popup.OnClickAwakening();
    StepSeconds(0.3);
    EXPECT_TRUE(network->Sent(TAKE_URL).empty());
    EXPECT_TRUE(network->Sent(AWAKEN_URL).empty());
    // Neither refused tap touched the items, so the 4 are still there.
    EXPECT_EQ(HeldPrice(), PRICE - 1);
}

TEST_F(UIBeastDemonAwakeningPanelTest, TheClientPaysOnlyAfterTheServerAwakenedAndARefusalChangesNothing) {
    // Pays for one awakening exactly, so the count tells at once whether the price was taken.
    user.Items().AddItemCount(PRICE_ID, PRICE, LogSourceType::item_use);
    UIAwakeningReplacePopup& popup = OpenSlot(0);
    // The refusal comes first, with the price in hand: nothing is paid, the callback does not run,
    // and input must be unlocked again or the second tap could not follow.
    network->Answer(AWAKEN_URL, R"({"successCode":1001})");
    popup.OnClickAwakening();
    StepSeconds(0.3);
    EXPECT_EQ(HeldPrice(), PRICE);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(InputManager::IsLocked());

    // Slot 0 was filled already, so its ability of 4 stays equipped and the new roll of 1.5
    // arrives beside it as the candidate.
    network->Answer(AWAKEN_URL, R"({"awakeningCount": 5,
        "equippedAbility": {"grade": 2, "effectTypeIndex": 0, "effectValue": 4},
        "candidateAbility": {"grade": 1, "effectTypeIndex": 0, "effectValue": 1.5}})");
    popup.OnClickAwakening();
    StepSeconds(0.3);
    // 5 held less the price of 5 leaves none, and the callback ran for the accepted awakening
    // alone.
    EXPECT_EQ(HeldPrice(), 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Player::BeastDemon::StatusCache->AwakeningCount(), 5);
    EXPECT_FLOAT_EQ(BeastDemonAwakening::FindSlot(Held(), false, 0)->candidateAbility->effectValue, 1.5f);

    // The answer names an equipped ability and no candidate, so taking moves 1.5 into the equipped
    // place and leaves the candidate empty.
    network->Answer(TAKE_URL,
                    R"({"equippedAbility": {"grade": 1, "effectTypeIndex": 0, "effectValue": 1.5}})");
    popup.OnClickReplace();
    StepSeconds(0.3);
    // Looked up again after the answer, so the check reads the slot as the model now holds it.
    const auto* slot = BeastDemonAwakening::FindSlot(Held(), false, 0);
    EXPECT_FLOAT_EQ(slot->equippedAbility->effectValue, 1.5f);
    EXPECT_FALSE(slot->candidateAbility.has_value());
    EXPECT_EQ(LastNotice(), "Replaced");
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonAwakeningPanelTest, AnAwakeningThatFillsAnEmptySlotOfTheWornBeastDemonCountsAtOnce) {
    vantel::ResponseGetBeastDemonList worn = Json::Parse<vantel::ResponseGetBeastDemonList>(HELD);
    // Worn is told twice, by the flag on the list's entry and by equippedBeastDemon, and the copy
    // is made after the flag is set so that both agree.
    worn.beastDemon[0].isEquipped = true;
    worn.equippedBeastDemon = worn.beastDemon[0];
    Player::BeastDemon::Init(worn, {});
    // A reference, so the read after the awakening sees the new value, while the double below
    // keeps the old one.
    const StatMap& stats = user.StatsOf(StatSource::BEAST_DEMON);
    const double before = stats[StatType::MOD_STR];
    user.Items().AddItemCount(PRICE_ID, PRICE, LogSourceType::item_use);
    // Extra slot 1 has no record in HELD and opens at star grade 0, so it is empty and open.
    UIAwakeningReplacePopup& popup = OpenSlot(1, true);
    // An empty slot takes the roll at once, as the equipped ability.
    network->Answer(AWAKEN_URL, R"({"awakeningCount": 5, "equippedAbility":
        {"grade": 1, "elementType": 1, "effectTypeIndex": 0, "effectValue": 1.5, "isEquipped": true}})");
    popup.OnClickAwakening();
    StepSeconds(0.3);
    EXPECT_DOUBLE_EQ(stats[StatType::MOD_STR], before + 1.5);
    // The power is read as the awakening left it. Then the worn beast demon's data is put in again
    // and the total worked out anew, and both must agree, so a bonus that was missed or counted
    // twice on the way shows up.
    const double live = user.Records().userStatInfo.UserPower;
    user.Companions().UpdateBeastDemonData((*Player::BeastDemon::EquipBeastDemonCache)->ServerData(),
                                           user.Companions().BeastDemoncCollections());
    EXPECT_DOUBLE_EQ(live, user.TotalStats().UpdateUserBattlePower(false));
}

TEST_F(UIBeastDemonAwakeningPanelTest, TheChanceTabsRunFromTheLowestGradesMinimumToTheHighestsMaximum) {
    Ref<UIBeastDemonAwakeningChancePopup> popup = UIManagedPanel::Get<UIBeastDemonAwakeningChancePopup>();
    popup->Open();
    // The Wind tab shows the rows of elementType 3: the minimum 10 of grade 1 up to the maximum
    // 400 of grade 2. The 90% is the chance of grade 1.
    popup->OnTabBtnClick(static_cast<int>(UIBeastDemonAwakeningChancePopup::TabType::Wind));
    StepSeconds(0.3);
    std::vector<std::string> texts;
    for (Text* text : popup->GetNode().GetComponentsInChildren<Text>()) {
        if (text->GetNode().ActiveInHierarchy()) {
            texts.push_back(text->PlainText());
        }
    }
    EXPECT_THAT(texts, testing::Contains("10    ~    400"));
    EXPECT_THAT(texts, testing::Contains("90%"));
    // The Earth tab shows the rows of elementType 1, whose precision of 1 gives one decimal: 1
    // reads "1.0%" and 9 reads "9.0%".
    popup->OnTabBtnClick(static_cast<int>(UIBeastDemonAwakeningChancePopup::TabType::Earth));
    StepSeconds(0.1);
    // Without this the texts of the Wind tab would still be in the list that the last check
    // searches.
    texts.clear();
    for (Text* text : popup->GetNode().GetComponentsInChildren<Text>()) {
        if (text->GetNode().ActiveInHierarchy()) {
            texts.push_back(text->PlainText());
        }
    }
    EXPECT_THAT(texts, testing::Contains("1.0%    ~    9.0%"));
}

TEST_F(UIBeastDemonAwakeningPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterTheServerTellsOfAChange) {
    struct Change {
        const char* what;
        std::string_view from;
        std::string_view to;
    };
    // Each search text has to match HELD to the letter, spaces included. The value 4 belongs to
    // slot 0 alone, and the rise to star grade 2 also opens the first extra slot.
    const std::vector<Change> changes = {
        {"awakenings are used elsewhere", R"("awakeningCount": 4)", R"("awakeningCount": 9)"},
        {"a slot is awakened elsewhere", R"("effectValue": 4})", R"("effectValue": 7})"},
        {"it is promoted elsewhere", R"("starGrade": 1,)", R"("starGrade": 2,)"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each round starts from HELD again, so a change is seen by itself and not on top of the
        // one before.
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HELD), {});
        ExpectFollowsTheState(
            *this, [&]() -> UIManagedPanel& { return OpenPanel(); }, [&] { Fetch(change.from, change.to); });
    }
}

TEST_F(UIBeastDemonAwakeningPanelTest,
       ABeastDemonChangeNeitherPosesTheShownModelAgainNorTakesTheStageOnceClosed) {
    Make<ResourceManager>();
    Templates::Instantiate("UIModeling");
    UIModeling& stage = UIModeling::Instance();
    // The first character on the stage, or null while the stage is empty.
    const auto posed = [&] {
        return stage.GetCharacterList().empty() ? nullptr : stage.GetCharacterList()[0];
    };
    UIBeastDemonAwakeningPanel& panel = OpenPanel();
    // Posing again would put another node on the stage, so finding this same node after the change
    // shows that the model was left alone.
    const Ref<Node> onShow = posed();
    ASSERT_TRUE(onShow);
    // Announces a change though nothing about the shown beast demon is different.
    Player::BeastDemon::OnChangeBeastDemon();
    Step();
    EXPECT_EQ(posed(), onShow);

    // Another screen poses its own beast demon once the panel is closed.
    panel.OnBackBtnClick();
    StepSeconds(0.3);
    // Stands in the closed panel's parent, so it does not go inactive with the panel.
    Ref<Node> other = Node::Create("other", panel.GetNode().Parent());
    stage.Show(other->AddComponent<Image>(), ResourceType::PREFAB_BEAST_DEMON, "beastDemon_1", {}, false,
               true);
    const Ref<Node> theOthers = posed();
    // A panel that still answered changes after closing would put its own model back in place of
    // this one.
    Player::BeastDemon::OnChangeBeastDemon();
    Step();
    EXPECT_EQ(posed(), theOthers);
}

TEST_F(UIBeastDemonAwakeningPanelTest, TheSlotPopupFollowsThePriceHeld) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the price drops in the fight behind it",
         [&] { user.Items().AddItemCount(PRICE_ID, PRICE, LogSourceType::item_use); }},
        {"it is spent elsewhere", [&] { user.Items().UseItem(PRICE_ID, 2, LogSourceType::item_use); }},
    };
    // Set once before the loop, so the changes build on each other: the first adds 5 to the 5
    // held, and the second takes 2 from what that left. The held amount matters to the popup
    // because it is compared with the price of 5.
    user.Items().SetItem(PRICE_ID, PRICE);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState(*this, [&]() -> UIManagedPanel& { return OpenSlot(0); }, change.make);
    }
}

}  // namespace
}  // namespace ember
