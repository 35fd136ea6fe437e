/*
 * Checks the info popup of a beast demon and the star grade popup that goes with it, over small
 * tables and two held beast demons. The constructor feeds HELD to the model, Open shows one entry
 * with or without a list to browse, and the helpers read the slots, texts and nodes back from the
 * scene. Fetch alters HELD and has the model load it again, which the tests of an open popup use
 * to change the state under it. Notices are found by their words among the texts shown.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/preset/Preset.h"
#include "screens/beast_demon/BeastDemonNeighbours.h"
#include "screens/beast_demon/UIBeastDemonInfoPopup.h"
#include "screens/beast_demon/UIBeastDemonLevelInfoPopup.h"
#include "screens/beast_demon/ViewBeastDemonAwakeningEffectSlot.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

// The pkIds of the two entries in HELD, which are the keys of the owned map. Their kinds, the
// beastDemonIds, are 0 and 1.
constexpr int AWAKENED = 5;
constexpr int WORN = 6;
constexpr const char* EQUIP_URL = "/beast-demon/7/equip/";
constexpr const char* UNEQUIP_URL = "/beast-demon/7/unequip/";

constexpr const char* BEAST_DEMONS = R"([{"id": 0, "grade": 1, "beastDemonType": 1},
                                         {"id": 1, "grade": 1, "beastDemonType": 1}])";
// Kind 0 has star grades 0 to 2, so the one held at 2 is at its last. Kind 1 has grade 0 only.
constexpr const char* STARS = R"([{"id": 0, "beastDemonId": 0, "starGrade": 0, "skillId": -1},
    {"id": 1, "beastDemonId": 0, "starGrade": 1, "skillId": -1},
    {"id": 2, "beastDemonId": 0, "starGrade": 2, "skillId": -1},
    {"id": 3, "beastDemonId": 1, "starGrade": 0, "skillId": -1}])";
/// Two base slots of elements 1 and 2, and extra slots that open at star grades 2 and 4.
constexpr const char* AWAKENING =
    R"([{"grade": 1, "slots": [1, 2], "extraSlots": [1, 1], "extraSlotStarGrades": [2, 4]}])";
// The element of a slot picks its effect: both abilities in HELD have effectTypeIndex 0, yet slot
// 0 of element 1 gives MOD_STR and slot 1 of element 2 gives ADD_FIRE_POWER.
constexpr const char* AWAKENING_EFFECTS = R"([{"elementType": 1, "grade": 1, "effectTypes": ["MOD_STR"]},
                                              {"elementType": 2, "grade": 1, "effectTypes": ["ADD_FIRE_POWER"]}])";
// The format decides how a value reads: 1.5 becomes "+1.5%" under the first and 3 becomes "+3"
// under the second.
constexpr const char* EFFECTS = R"([{"effectType": "MOD_STR", "format": "#,0.##%", "lmk": 944031},
                                    {"effectType": "ADD_FIRE_POWER", "format": "{0}", "lmk": 944030}])";
/// A star grade 2 beast demon with both base slots awakened, and a worn one.
constexpr const char* HELD = R"({"beastDemon": [
    {"pkId": 5, "beastDemonId": 0, "beastDemonType": 1, "grade": 1, "starGrade": 2, "awakeningAbilitySlot": [
        {"slotNumber": 0, "isExtraSlot": false, "equippedAbility": {"grade": 1, "effectTypeIndex": 0, "effectValue": 1.5}},
        {"slotNumber": 1, "isExtraSlot": false, "equippedAbility": {"grade": 1, "effectTypeIndex": 0, "effectValue": 3}}]},
    {"pkId": 6, "beastDemonId": 1, "beastDemonType": 1, "grade": 1, "isEquipped": true}],
    "characterStatus": {"capacity": 10}})";

/// What one awakening slot view shows.
struct SlotShown {
    // The texts that are not empty, in the order in which the search below the view finds them.
    std::vector<std::string> texts;
    bool locked = false;

    bool operator==(const SlotShown&) const = default;
};

class UIBeastDemonInfoPopupTest : public SessionTest {
protected:
    // The tables are loaded before Init reads HELD, and the user member is made before this body
    // runs. The tests then start with the same two beast demons.
    UIBeastDemonInfoPopupTest() {
        UseShippedTables({.shared = {{"beastDemonData", BEAST_DEMONS},
                                     {"beastDemonUpgradeData", STARS},
                                     {"beastDemonAwakeningData", AWAKENING},
                                     {"beastDemonAwakeningEffectData", AWAKENING_EFFECTS},
                                     {"soulEffectData", EFFECTS}}});
        MakePopupManagers();
        Step();
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HELD), {});
        // Taking off writes into the current preset, which every player has.
        Player::Preset::Init(nullptr, nullptr, nullptr, JsonValue::Parse(R"({"presetContents":[]})"));
    }

    // Looks the entry up on each call, so it gives what the map holds after a new Init or Fetch.
    static Player::BeastDemonCache& Owned(int pkId) {
        return *Player::BeastDemon::ObtainBeastDemonPkIdMap->At(pkId);
    }

    // With owned false the cache is shown as a preview of its kind. Without an index and a list
    // there is nothing to browse.
    UIBeastDemonInfoPopup& Open(Player::BeastDemonCache& cache, bool owned, std::optional<int> index = {},
                                const Player::BeastDemon::CacheList& list = {}) {
        Ref<UIBeastDemonInfoPopup> popup = UIManagedPanel::Get<UIBeastDemonInfoPopup>();
        popup->Open(cache, owned, index, list);
        StepSeconds(0.3);
        return *popup;
    }

    static std::vector<SlotShown> AwakeningSlots() {
        std::vector<SlotShown> shown;
        for (const ViewBeastDemonAwakeningEffectSlot* view :
             Node::FindComponents<ViewBeastDemonAwakeningEffectSlot>()) {
            SlotShown slot{.locked = view->IsLockShown()};
            for (const Text* text : view->GetNode().GetComponentsInChildren<Text>()) {
                // Empty texts are left out, so the expectations name only what a player can read.
                if (!text->PlainText().empty()) {
                    slot.texts.push_back(text->PlainText());
                }
            }
            shown.push_back(slot);
        }
        return shown;
    }

    // Matches a whole text anywhere in the scene, so a notice is found as well as a label of the
    // popup.
    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    // A node that is missing and one that is inactive both count as not shown.
    static bool IsShown(const UIBeastDemonInfoPopup& popup, const char* name) {
        const Node* node = popup.GetNode().FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    /// The list as the server tells it again, with one word of the awakened beast demon's record changed.
    void Fetch(std::string_view from, std::string_view to) {
        std::string list = HELD;
        // Changes the first match only, and the words must occur in HELD, as replace throws
        // std::out_of_range for the npos of a search that found nothing.
        list.replace(list.find(from), from.size(), to);
        network->Answer("/beast-demon/7", list);
        Await(Player::BeastDemon::AsyncGetBeastDemonList(true));
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIBeastDemonInfoPopupTest, AwakeningSlotsShowTheirAbilitiesAndTheStarGradeThatOpensEachExtraSlot) {
    Open(Owned(AWAKENED), true);
    const std::string strength = Localization::Dev(TextId{944031});
    const std::string firePower = Localization::Dev(TextId{944030});
    // The extra slots open at star grades 2 and 4, which the texts count from one as 3 and 5
    // stars. The beast demon is at grade 2, so the first is open but empty and keeps its opening
    // text, and the second is locked.
    EXPECT_THAT(AwakeningSlots(), testing::ElementsAre(SlotShown{{strength, "+1.5%"}, false},
                                                       SlotShown{{firePower, "+3"}, false},
                                                       SlotShown{{"Not awakened", "Opens at 3 stars"}, false},
                                                       SlotShown{{"Opens at 5 stars"}, true}));
}

TEST_F(UIBeastDemonInfoPopupTest, APreviewShowsOnlyWhatTheKindWouldHave) {
    // The cache of kind 0 and not the held instance of that kind, so none of the held one's
    // abilities may appear and both extra slots are locked.
    UIBeastDemonInfoPopup& popup = Open(Player::BeastDemon::GetBeastDemonCache(0), false);
    // What acts on a held beast demon is hidden, and so is the left arrow, as a preview has no
    // list.
    for (const char* button :
         {"_buttonEquip", "_buttonAwakening", "_buttonPromote", "_buttonOrb", "leftBtn"}) {
        EXPECT_FALSE(IsShown(popup, button)) << button;
    }
    EXPECT_THAT(
        AwakeningSlots(),
        testing::ElementsAre(SlotShown{{"Not awakened"}, false}, SlotShown{{"Not awakened"}, false},
                             SlotShown{{"Opens at 3 stars"}, true}, SlotShown{{"Opens at 5 stars"}, true}));
}

TEST_F(UIBeastDemonInfoPopupTest, BrowsingStopsAtTheEndsAndAReopenKeepsThePlace) {
    const Player::BeastDemon::CacheList list{Player::BeastDemon::ObtainBeastDemonPkIdMap->At(AWAKENED),
                                             Player::BeastDemon::ObtainBeastDemonPkIdMap->At(WORN)};
    // Opens on the last of two, so the first tap to the right is refused and the tap to the left
    // moves to 0.
    UIBeastDemonInfoPopup& popup = Open(Owned(WORN), true, 1, list);
    popup.OnClickRight(popup.CurrentIndex());
    EXPECT_TRUE(IsTextShown("This is the last beast demon."));
    popup.OnClickLeft(popup.CurrentIndex());
    EXPECT_EQ(popup.CurrentIndex(), 0);
    // The first slot now shows the ability of the other beast demon, so the page was redrawn and
    // not only the index moved.
    EXPECT_EQ(AwakeningSlots().front().texts.back(), "+1.5%");
    popup.OnClickLeft(popup.CurrentIndex());
    EXPECT_TRUE(IsTextShown("This is the first beast demon."));

    // Only the beast demon is passed again. The step to the right that follows works because the
    // popup kept its index and its list.
    popup.ReOpen(Owned(AWAKENED));
    EXPECT_EQ(popup.CurrentIndex(), 0);
    popup.OnClickRight(popup.CurrentIndex());
    EXPECT_EQ(popup.CurrentIndex(), 1);
}

// The arrows still answer a tap with why, but one that leads nowhere looks off.
TEST_F(UIBeastDemonInfoPopupTest, TheArrowsLookOffAtTheEndsOfTheList) {
    const Player::BeastDemon::CacheList list{Player::BeastDemon::ObtainBeastDemonPkIdMap->At(AWAKENED),
                                             Player::BeastDemon::ObtainBeastDemonPkIdMap->At(WORN)};
    UIBeastDemonInfoPopup& popup = Open(Owned(AWAKENED), true, 0, list);
    const auto sprite = [&](const char* arrow) {
        return popup.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    // The sprite of an arrow that leads somewhere. At index 0 of two only the right arrow has it,
    // and at index 1 only the left one.
    const std::string live = "button_round";
    EXPECT_NE(sprite("leftBtn"), live);
    EXPECT_EQ(sprite("rightBtn"), live);
    popup.OnClickRight(popup.CurrentIndex());
    EXPECT_EQ(sprite("leftBtn"), live);
    EXPECT_NE(sprite("rightBtn"), live);
}

TEST_F(UIBeastDemonInfoPopupTest, WearingTwiceOrTakingOffWhatIsNotWornIsRefusedWithoutACall) {
    // The worn one is refused with a notice. The second opening tries to take off the one that is
    // not worn, and neither tap may send a request.
    Open(Owned(WORN), true).OnClickEquip();
    EXPECT_TRUE(IsTextShown("It is worn already."));
    Open(Owned(AWAKENED), true).OnClickUnEquip();
    StepSeconds(0.3);
    EXPECT_TRUE(network->Sent(EQUIP_URL).empty());
    EXPECT_TRUE(network->Sent(UNEQUIP_URL).empty());
}

TEST_F(UIBeastDemonInfoPopupTest, TakingOffSendsTheInstanceAndUnlocksInput) {
    // Both answers are set before the tap, the one for taking off and the list for a fetch of it.
    network->Answer(UNEQUIP_URL, "{}");
    network->Answer("/beast-demon/7", HELD);
    Open(Owned(WORN), true).OnClickUnEquip();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(UNEQUIP_URL).size(), 1u);
    // The body names the instance by its pkId, 6, and not its kind, which is 1.
    EXPECT_EQ(network->Sent(UNEQUIP_URL)[0].body, R"({"beastDemonPkId":6})");
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIBeastDemonInfoPopupTest, TheStarGradesPageFromTheOneHeldAndStopAtBothEnds) {
    Player::BeastDemonCache& held = Owned(AWAKENED);
    const std::string name = held.Name();
    EXPECT_TRUE(IsShown(Open(held, true), "_buttonPreview"));
    OpenBeastDemonLevelInfo(held, true);
    StepSeconds(0.3);
    UIBeastDemonLevelInfoPopup& levels = *UIManagedPanel::Get<UIBeastDemonLevelInfoPopup>();
    // Held at the last star grade: both sides show it and the right arrow refuses.
    EXPECT_EQ(levels.CurLevel(), 2);
    EXPECT_TRUE(IsTextShown("Now"));
    // Grade 2 is named with 3 stars, as the names count from one. It appears once on each side,
    // because no later grade is left to compare with.
    EXPECT_EQ(std::ranges::count_if(Node::FindComponents<Text>(),
                                    [&](const Text* text) { return text->PlainText() == "★3 " + name; }),
              2);
    levels.OnClickRight(levels.CurLevel());
    EXPECT_TRUE(IsTextShown("This is the last level."));
    levels.OnClickLeft(levels.CurLevel());
    // One step down from the held grade 2 gives grade 1, named with 2 stars and marked as one
    // below.
    EXPECT_TRUE(IsTextShown("★2 " + name + "(▼1)"));
    levels.OnClickLeft(levels.CurLevel());
    // Grade 0 is named without a star and stands two below the held one. The next tap to the left
    // is refused and the level stays 0.
    EXPECT_TRUE(IsTextShown(name + "(▼2)"));
    levels.OnClickLeft(levels.CurLevel());
    EXPECT_TRUE(IsTextShown("This is the first level."));
    EXPECT_EQ(levels.CurLevel(), 0);

    // A kind not held starts on its first grade, labelled so.
    levels.Open(Player::BeastDemon::GetBeastDemonCache(0), false);
    EXPECT_EQ(levels.CurLevel(), 0);
    EXPECT_TRUE(IsTextShown("Not held"));
}

TEST_F(UIBeastDemonInfoPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterTheServerTellsOfAChange) {
    struct Change {
        const char* what;
        std::string_view from;
        std::string_view to;
    };
    // Each search text occurs once in HELD: only the first entry has a starGrade, and only its
    // slot 1 has the value 3.
    const std::vector<Change> changes = {
        {"it is worn elsewhere", R"("starGrade": 2,)", R"("starGrade": 2, "isEquipped": true,)"},
        {"it is promoted elsewhere", R"("starGrade": 2,)", R"("starGrade": 3,)"},
        {"a slot is awakened again", R"("effectValue": 3})", R"("effectValue": 4})"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each round starts from HELD again, so the changes do not add up.
        Player::BeastDemon::Init(Json::Parse<vantel::ResponseGetBeastDemonList>(HELD), {});
        ExpectFollowsTheState(
            *this, [&]() -> UIManagedPanel& { return Open(Owned(AWAKENED), true); },
            [&] { Fetch(change.from, change.to); });
    }
}

TEST_F(UIBeastDemonInfoPopupTest, ThePagePagedToOutlastsAChange) {
    const Player::BeastDemon::CacheList list{Player::BeastDemon::ObtainBeastDemonPkIdMap->At(AWAKENED),
                                             Player::BeastDemon::ObtainBeastDemonPkIdMap->At(WORN)};
    UIBeastDemonInfoPopup& popup = Open(Owned(AWAKENED), true, 0, list);
    popup.OnClickRight(popup.CurrentIndex());
    // Alters the beast demon on page 0 while page 1 is shown, so the redraw must not fall back to
    // the one the popup was opened with.
    Fetch(R"("starGrade": 2,)", R"("starGrade": 3,)");
    Step();
    EXPECT_EQ(popup.CurrentIndex(), 1);
}

// A star promotion spends beast demons that the popup's list still names: paging lands on none of them.
TEST_F(UIBeastDemonInfoPopupTest, ABeastDemonSpentMeanwhileIsNotPagedTo) {
    const Player::BeastDemon::CacheList list{Player::BeastDemon::ObtainBeastDemonPkIdMap->At(AWAKENED),
                                             Player::BeastDemon::ObtainBeastDemonPkIdMap->At(WORN)};
    UIBeastDemonInfoPopup& popup = Open(Owned(AWAKENED), true, 0, list);
    // After the fetch the owned map has 5 and 8, while the popup's list still names 5 and 6.
    Fetch(R"("pkId": 6,)", R"("pkId": 8,)");
    Step();
    popup.OnClickRight(popup.CurrentIndex());
    StepSeconds(0.3);
    // The step to the right finds no owned beast demon, so the index stays at 0 and the notice is
    // the one for the end of the list.
    EXPECT_EQ(popup.CurrentIndex(), 0);
    EXPECT_TRUE(IsTextShown("This is the last beast demon."));
}

}  // namespace
}  // namespace ember
