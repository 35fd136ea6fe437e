/*
 * Drives the orb info popup and the picker beside it through equipping, unequipping, locking,
 * decomposing and browsing. The fixture owns one worn wing with a single slot and, through
 * OwnTwoOrbs, an orb that may sit in it and a locked free one. Tests open a popup through the
 * static functions of Orb, queue the server's reply, call the click handler and let time run, then
 * read the orbs, the purse, the notices and the panel stack. Orbs are looked up by id with Owned,
 * because the list can be read in anew or lose an orb during a test.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "core/states/StateChanges.h"
#include "engine/async/Time.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/models/wing/Wing.h"
#include "player/rules/items/ItemRules.h"
#include "screens/notices/IconNotice.h"
#include "screens/orbs/UIOrbInfoPopup.h"
#include "screens/orbs/UIOrbInventoryPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {
namespace {

using Player::Orb;
using Player::OrbDetailType;
using Player::OrbEquipType;

// The fixtures also write this wing's id as a plain 1 in their JSON, so the two have to change
// together.
constexpr int WING = 1;
constexpr const char* EQUIP_URL = "/orb/7/equip/";

/// Orb 0 and 1 are of two kinds; wing 1 holds one orb.
constexpr std::string_view ORBS = R"([
    {"id": 0, "grade": 2, "orbType": 0, "maxEnchantLevel": 9, "mainEffect": "ADD_HP", "mainEffectValues": [1],
     "decomposeAmount": 10, "enchantPerAmount": 5},
    {"id": 1, "grade": 3, "orbType": 1, "maxEnchantLevel": 9, "mainEffect": "ADD_HP", "mainEffectValues": [1]}])";

class UIOrbInfoPopupTest : public SessionTest {
protected:
    UIOrbInfoPopupTest() {
        // These rows give the wing and orb tables for the tests; AskToDecomposeAnUnlockedOrb loads
        // the shipped tables on top of this setup.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"wingData", R"([{"id": 0}, {"id": 1, "orbCount": 1}])"},
            {"orbData", std::string(ORBS)},
        }));
        MakePopupManagers();
        // Wing 1 is both owned and worn, while wing 0 exists just as a table row.
        Player::Wing::Init({}, Json::Parse<vantel::ResponseGetWingList>(
                                   R"({"wings":[{"wingId":1}],"equippedWing":{"wingId":1}})"));
        Step();
    }

    /// Orb 1 sits in slot 0 of the wing when `onWing`; orb 2, at +3 and locked, is free.
    static void OwnTwoOrbs(bool onWing) {
        // The object type alone decides whether orb 1 is equipped: 1 puts it on the wing and -1
        // leaves it free, while object id and position stay in the text either way.
        Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(Format(R"({{"orbList":[
            {{"orbPkId":1,"orbId":1,"equippedObjectType":{0},"equippedObjectId":1,"equippedPositionIndex":0,
              "setEffectId":-1,"craftedEquippedEffectId":-1,"craftedUnequippedEffectId":-1}},
            {{"orbPkId":2,"orbId":0,"enchantLevel":3,"isLocked":true,"exchangeableCount":2,
              "equippedObjectType":-1,"setEffectId":-1,"craftedEquippedEffectId":-1,"craftedUnequippedEffectId":-1}}]}})",
                                                                 onWing ? 1 : -1)));
    }

    // Searches the current list and gives null once the orb is gone, which the decompose test
    // relies on. Callers that go on to use the orb must know that it is there.
    static std::shared_ptr<Player::OrbCache> Owned(int pkId) {
        for (const auto& orb : *Orb::ObtainOrbs) {
            if (orb->OrbPkId() == pkId) {
                return orb;
            }
        }
        return nullptr;
    }

    // Opens the popup as for an owned orb that is to go into a slot of the wing. The empty last
    // argument is the browse list, so there are no neighbours to move to.
    UIOrbInfoPopup& OpenOn(const std::shared_ptr<Player::OrbCache>& orb, int slot) {
        Orb::OpenOrbInfoPopUp(orb, true, OrbEquipType::Wing, WING, slot, false, OrbDetailType::Equip, 0, -1,
                              {});
        Step();
        return *Node::FindComponents<UIOrbInfoPopup>().front();
    }

    /// The popup open on an unlocked orb of the bag, with the question of its decomposing asked.
    UIOrbInfoPopup& AskToDecomposeAnUnlockedOrb() {
        LoadShippedTables();
        OwnTwoOrbs(/*onWing=*/false);
        // Orb 2 is read in as locked, and a locked orb gets a notice in place of the question, so
        // it is unlocked before the click.
        Owned(2)->UpdateIsLock(false);
        UIOrbInfoPopup& popup = OpenOn(Owned(2), 0);
        popup.OnClickDecompose();
        // Lets the confirm popup come up, as the callers look for it right after this returns.
        Step();
        return popup;
    }

    /// The sprite of one of the popup's browse arrows.
    static std::string ArrowLook(const UIOrbInfoPopup& popup, const char* arrow) {
        // The ends of the list are told by the sprite's name: "button_round_off" where there is no
        // further orb, "button_round" where there is.
        return popup.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIOrbInfoPopupTest, AnEquipThatTheFullTargetCouldNotTakeIsRefusedBeforeTheServerPlacesIt) {
    OwnTwoOrbs(/*onWing=*/true);
    // With an orbCount of 1 the wing has slot 0 alone and orb 1 fills it, so slot 1 lies past the
    // end.
    UIOrbInfoPopup& popup = OpenOn(Owned(2), /*slot=*/1);
    Owned(2)->UpdateIsLock(false);
    popup.OnClickEquip();
    StepSeconds(0.5);
    // The refusal has to come before any request goes out; the notice has the same words as one
    // for a refused call, so the notice alone would not prove it.
    EXPECT_TRUE(network->Sent(EQUIP_URL).empty());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_FALSE(Owned(2)->IsEquipped());
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(popup));
}

TEST_F(UIOrbInfoPopupTest, ARefusedLockSaysSoAndKeepsThePopupOpen) {
    constexpr const char* LOCK_URL = "/orb/7/lock-state/";
    OwnTwoOrbs(/*onWing=*/false);
    UIOrbInfoPopup& popup = OpenOn(Owned(2), /*slot=*/0);
    network->Answer(LOCK_URL, R"({"successCode":3})");
    popup.OnClickLock();
    StepSeconds(0.5);
    // One request did go out, which shows that the notice comes from the refusing reply and not
    // from a check made before sending.
    ASSERT_EQ(network->Sent(LOCK_URL).size(), 1u);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(popup));
}

TEST_F(UIOrbInfoPopupTest, AnEquipOnTheSlotsOwnOrbSwapsThemAndClosesThePopupAndThePicker) {
    OwnTwoOrbs(/*onWing=*/true);
    // The picker is opened first so that the info popup lies above it and one equip has two panels
    // to close.
    Orb::OpenOrbInventoryPopUp(OrbEquipType::Wing, WING, 0, -1, {Owned(1)});
    Step();
    UIOrbInfoPopup& popup = OpenOn(Owned(2), /*slot=*/0);
    // The reply carries no orbs, so the new places of both orbs have to be set on this side once
    // the call succeeds.
    network->Answer(EQUIP_URL, R"({"successCode":0})");
    popup.OnClickEquip();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(EQUIP_URL).size(), 1u);
    EXPECT_THAT(network->Sent(EQUIP_URL).front().body,
                testing::HasSubstr(Format(R"("equippedObjectId":{0})", WING)))
        << "a wing goes by its static id";
    EXPECT_TRUE(Owned(2)->IsEquipped());
    EXPECT_EQ(Owned(2)->EquippedPositionIndex(), 0);
    EXPECT_FALSE(Owned(1)->IsEquipped());
    // The picker may be gone from the scene or just off the stack. The empty check comes first
    // because front() must not be called on an empty list.
    EXPECT_TRUE(
        Node::FindComponents<UIOrbInventoryPopup>().empty() ||
        !UIPanelStackManager::Instance().Contains(*Node::FindComponents<UIOrbInventoryPopup>().front()));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(popup));
}

TEST_F(UIOrbInfoPopupTest, TheFrameIsAsTallAsWhatThePopupMayDo) {
    OwnTwoOrbs(/*onWing=*/true);
    struct Case {
        int pkId;
        bool hasOrb;
        OrbEquipType target;
        OrbDetailType detail;
        float height;
    };
    // Without an owned orb the frame has the no-data height, in Alchemy too. An owned free orb
    // with no target gets the bag height. The action height is for an orb that is already
    // equipped, as orb 1 is, or for a given target, as with orb 2 and the wing.
    const Case cases[] = {
        {2, false, OrbEquipType::None, OrbDetailType::Equip, UIOrbInfoPopup::NO_DATA_HEIGHT},
        {2, true, OrbEquipType::None, OrbDetailType::Equip, UIOrbInfoPopup::BAG_HEIGHT},
        {1, true, OrbEquipType::None, OrbDetailType::Equip, UIOrbInfoPopup::ACTION_HEIGHT},
        {2, true, OrbEquipType::Wing, OrbDetailType::Equip, UIOrbInfoPopup::ACTION_HEIGHT},
        {2, false, OrbEquipType::None, OrbDetailType::Alchemy, UIOrbInfoPopup::NO_DATA_HEIGHT},
    };
    for (const Case& c : cases) {
        Orb::OpenOrbInfoPopUp(Owned(c.pkId), c.hasOrb, c.target, WING, 0, false, c.detail, 0, -1, {});
        Step();
        // The popup is asked for anew in each round without closing the last one, so the height
        // must follow the latest opening.
        EXPECT_EQ(Node::FindComponents<UIOrbInfoPopup>().front()->FrameHeight(), c.height) << c.pkId;
    }
}

TEST_F(UIOrbInfoPopupTest, DecomposingChecksTheLockFirstAndPaysForEachLevel) {
    OwnTwoOrbs(/*onWing=*/false);
    // The orb is now both equipped and locked, so the notice below shows that the lock is checked
    // first.
    Owned(2)->UpdateIsEquipped(true, 1, WING, 0, -1);
    UIOrbInfoPopup& popup = OpenOn(Owned(2), 0);
    popup.OnClickDecompose();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "Unlock the orb first.");
    // The base amount of 10 is joined by 5 for each of the 3 enchant levels, which makes 25; at
    // level 0 it would be 10.
    EXPECT_EQ(UIOrbInfoPopup::DecomposeAmount(*Owned(2)), 10 + 3 * 5);
}

/// A decomposed orb leaves the bag, the gems are paid and their notice follows the closing popup, also while
/// the fight behind the screens stands still.
TEST_F(UIOrbInfoPopupTest, ADecomposedOrbPaysItsGemsAndSaysSo) {
    UIOrbInfoPopup& popup = AskToDecomposeAnUnlockedOrb();
    Node* first = Node::FindComponents<UIConfirmPopup>().back()->GetNode().FindDescendant("first");
    network->Answer("/orb/7/decompose/", R"({"successCode":0})");
    // A scale of 0 stops scaled time, so the reply, the closing and the notice below must get
    // through without it.
    Time::SetTimeScale(0);
    Input::InjectTap(RectTransform::Of(*first).WorldRect().Center());
    StepSeconds(1);
    // The scale is shared by the whole program, so it is set back before the first ASSERT could
    // leave the test early.
    Time::SetTimeScale(1);
    EXPECT_EQ(Owned(2), nullptr);
    // The purse starts empty, so the whole count of 25 is what the decomposing paid.
    EXPECT_EQ(user.Items().GetItemCount(GameVariables::DemonGemItemId), 10 + 3 * 5);
    EXPECT_FALSE(popup.ActiveInHierarchy());
    const std::vector<UINoticeItem*> notices = Node::FindComponents<UINoticeItem>();
    // An ASSERT, because front() below needs a notice to be there.
    ASSERT_EQ(notices.size(), 1U) << "the gems' notice";
    std::vector<std::string> words;
    // A notice holds several texts, so their words are gathered and the sentence is looked for
    // among them.
    for (const Text* text : notices.front()->GetNode().GetComponentsInChildren<Text>()) {
        words.push_back(text->PlainText());
    }
    EXPECT_THAT(words, testing::Contains("Decomposed into demon gems."));
}

TEST_F(UIOrbInfoPopupTest, ARefusedDecomposeSaysThatItDidNotGoThrough) {
    // The returned popup is not needed; what counts is the question that the call leaves open.
    AskToDecomposeAnUnlockedOrb();
    const std::vector<UIConfirmPopup*> confirms = Node::FindComponents<UIConfirmPopup>();
    ASSERT_FALSE(confirms.empty());
    Node* first = confirms.back()->GetNode().FindDescendant("first");
    ASSERT_NE(first, nullptr);
    network->Answer("/orb/7/decompose/", R"({"successCode":3})");
    Input::InjectTap(RectTransform::Of(*first).WorldRect().Center());
    StepSeconds(1);
    // A refused call must pay nothing, so the purse stays at the 0 it began with.
    EXPECT_EQ(user.Items().GetItemCount(GameVariables::DemonGemItemId), 0);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(UIOrbInfoPopupTest, BrowsingStopsAtBothEndsOfTheList) {
    OwnTwoOrbs(/*onWing=*/false);
    // The browse order is that of this list, which puts orb 1 at the left end and orb 2 at the
    // right.
    const Player::OrbList list{Owned(1), Owned(2)};
    Orb::OpenOrbInfoPopUp(Owned(1), true, OrbEquipType::None, -1, -1, false, OrbDetailType::Equip, 0, -1,
                          list);
    Step();
    UIOrbInfoPopup& popup = *Node::FindComponents<UIOrbInfoPopup>().front();
    EXPECT_EQ(ArrowLook(popup, "_buttonLeft"), "button_round_off") << "no orb before the first";
    EXPECT_EQ(ArrowLook(popup, "_buttonRight"), "button_round");
    // At the left end the click gives a notice and keeps the orb in place; it does not wrap round
    // to the last one.
    popup.OnClickLeft(0);
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "This is the first orb.");
    EXPECT_EQ(popup.Shown(), Owned(1));
    popup.OnClickRight(0);
    // No step comes between the click and these checks, so the shown orb and both arrows must
    // change within the call.
    EXPECT_EQ(popup.Shown(), Owned(2));
    EXPECT_EQ(ArrowLook(popup, "_buttonLeft"), "button_round");
    EXPECT_EQ(ArrowLook(popup, "_buttonRight"), "button_round_off") << "no orb after the last";
    popup.OnClickRight(1);
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "This is the last orb.");
    popup.OnClickLeft(1);
    EXPECT_EQ(popup.Shown(), Owned(1)) << "left goes back to the orb before";
}

/// An orb shown from a reward, neither owned nor a record, carries none of the owner's marks.
TEST_F(UIOrbInfoPopupTest, AnOrbThatIsNotOwnedShowsNoMarks) {
    OwnTwoOrbs(/*onWing=*/false);
    // Makes sure that the orb does have a lock and exchanges left, so that their marks are missing
    // because of how the popup is opened.
    ASSERT_TRUE(Owned(2)->IsLocked());
    ASSERT_GE(Owned(2)->ExchangeableCount(), 1);
    // The second argument says that the orb is not owned, although the same orb is in the bag.
    Orb::OpenOrbInfoPopUp(Owned(2), false, OrbEquipType::None, -1, -1, false, OrbDetailType::Equip, 0, -1,
                          {});
    Step();
    const Node& card = Node::FindComponents<UIOrbInfoPopup>().front()->GetNode();
    for (const char* mark : {"_goLock", "_goTradeIcon", "_goEquip", "_goSetIcon"}) {
        EXPECT_FALSE(card.FindDescendant(mark)->ActiveInHierarchy()) << mark;
    }
}

TEST_F(UIOrbInfoPopupTest, ThePickerListsTheSlotsOwnOrbFirstAndNoFreeOrbOfAKindTheTargetHolds) {
    Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
        {"orbPkId":1,"orbId":0,"equippedObjectType":-1,"setEffectId":-1},
        {"orbPkId":2,"orbId":1,"equippedObjectType":-1,"setEffectId":-1},
        {"orbPkId":3,"orbId":1,"equippedObjectType":1,"equippedObjectId":1,"equippedPositionIndex":0,
         "setEffectId":-1},
        {"orbPkId":4,"orbId":0,"equippedObjectType":1,"equippedObjectId":2,"equippedPositionIndex":0,
         "setEffectId":-1}]})"));
    Orb::OpenOrbInventoryPopUp(OrbEquipType::Wing, WING, 0, -1, {Owned(3)});
    Step();
    const UIOrbInventoryPopup& picker = *Node::FindComponents<UIOrbInventoryPopup>().front();
    // Orb 3 leads as the slot's own and orb 1 follows as a free one of the other kind. Orb 2 is
    // free but shares orb 3's kind, and orb 4 sits on wing 2.
    ASSERT_EQ(picker.Listed().size(), 2u);
    EXPECT_EQ(picker.Listed()[0], Owned(3));
    EXPECT_EQ(picker.Listed()[1], Owned(1));

    // Another slot: the free orb of the held kind stays out; once the other kind is set elsewhere, nothing is
    // left.
    Orb::OpenOrbInventoryPopUp(OrbEquipType::Wing, WING, 1, -1, {Owned(3)});
    Step();
    // Orb 3 sits in slot 0 and so is not the own orb of slot 1, which leaves orb 1. The reference
    // from the first opening is read again, so the second opening has to show in the same picker.
    EXPECT_THAT(picker.Listed(), testing::ElementsAre(Owned(1)));
    // As the answer of the equip elsewhere reads it in.
    Owned(1)->UpdateIsEquipped(true, static_cast<int>(OrbEquipType::Wing), WING + 1, 0, -1);
    StateChanges::Note();
    Step();
    // Orb 1 now sits on wing 2 and orb 2 is still of a kind that wing 1 holds, so the list is
    // empty and the marker appears.
    EXPECT_TRUE(picker.Listed().empty());
    EXPECT_TRUE(Node::FindComponents<UIOrbInventoryPopup>()
                    .front()
                    ->GetNode()
                    .FindDescendant("_textEmpty")
                    ->ActiveInHierarchy());
}

TEST_F(UIOrbInfoPopupTest, AnOrbUnequippedFromThePickerIsOfferedAgainWithItsKind) {
    Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[
        {"orbPkId":2,"orbId":1,"equippedObjectType":-1,"setEffectId":-1},
        {"orbPkId":3,"orbId":1,"equippedObjectType":1,"equippedObjectId":1,"equippedPositionIndex":0,
         "setEffectId":-1}]})"));
    Orb::OpenOrbInventoryPopUp(OrbEquipType::Wing, WING, 0, -1, {Owned(3)});
    Step();
    const UIOrbInventoryPopup& picker = *Node::FindComponents<UIOrbInventoryPopup>().front();
    // Just orb 3 is listed, as the free orb 2 is of the same kind.
    ASSERT_EQ(picker.Listed().size(), 1u);
    UIOrbInfoPopup& popup = OpenOn(Owned(3), /*slot=*/0);
    network->Answer("/orb/7/unequip", R"({"successCode":0})");
    popup.OnClickUnEquip();
    StepSeconds(0.5);
    ASSERT_FALSE(Owned(3)->IsEquipped());
    // Unlike an equip, an unequip leaves the picker open, and it has to list the orbs again
    // without being reopened.
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(picker));
    // The slot is empty now: both orbs of the kind may go into it.
    EXPECT_EQ(picker.Listed().size(), 2u);
}

TEST_F(UIOrbInfoPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    OwnTwoOrbs(/*onWing=*/false);
    // This pointer is taken before the list is fetched anew and opens the popup in each round,
    // while the changes look the orb up by its id.
    const std::shared_ptr<Player::OrbCache> orb = Owned(2);
    // Each is read from an answer, which counts the change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the orb's list is fetched anew with the orb unlocked",
         [] {
             // Reading the orbs in locks orb 2 again, so it is unlocked within the same change,
             // before the change is counted.
             OwnTwoOrbs(/*onWing=*/false);
             Owned(2)->UpdateIsLock(false);
         }},
        {"the orb is enchanted from its popup", [] { Owned(2)->UpdateUserData(4, 2, 0); }},
        {"the orb is crafted from its popup", [] { Owned(2)->UpdateCreaftingData(0, -1); }},
    };
    // The changes run in turn on the same bag, so the enchant to level 4 meets an orb that is
    // already unlocked.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState(
            *this, [&]() -> UIManagedPanel& { return OpenOn(orb, /*slot=*/0); },
            [&] {
                change();
                StateChanges::Note();
            });
    }
}

}  // namespace
}  // namespace ember
