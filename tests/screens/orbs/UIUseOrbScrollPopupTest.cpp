/*
 * Drives the popup that spends a scroll on an orb's enchant tries, along with its pickers and the
 * item info popup that leads to it, over a scripted server. The fixture loads two orb rows and
 * makes the popup managers. A test then sets the scroll count with Hold, reads an orb list with
 * Own, and opens the popup with the orb, the scroll or both chosen. Frames are stepped after a
 * click so that notices and answers arrive before the checks. The tests work on two pieces of
 * shared state, the static orb list and the user's item counts.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/states/StateChanges.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hidden_temple/UIHiddenTempleOrbInventoryPopup.h"
#include "screens/items/UIItemInfoPopup.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/orbs/UIBulkOrbUpgradeResultPopup.h"
#include "screens/orbs/UISelectOrbInventoryPopup.h"
#include "screens/orbs/UISelectOrbScrollInventoryPopup.h"
#include "screens/orbs/UIUseOrbScrollPopup.h"
#include "tables/GameVariables.h"
#include "tables/types/LogSourceType.h"
#include "tests/support/FollowsTheState.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tools/drive/ScreenReport.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::Orb;

constexpr int64_t SCROLL = GameVariables::EnchantableCountRecoveryScrollId;
constexpr const char* SCROLL_URL = "/currency/7/use/orb-scroll/";

class UIUseOrbScrollPopupTest : public SessionTest {
protected:
    // The two tables must agree: orb 1 has grade 3 and type 1 in both, and its firstEnchantCount
    // of 5 is the top its tries are measured against. The popup managers come after the tables,
    // and one frame is run before a test opens anything.
    UIUseOrbScrollPopupTest() {
        // Orb 0 has three tries at most, orb 1 five.
        UseShippedTables(
            {.shared = {
                 {"orbData",
                  R"([{"id": 0, "grade": 2, "orbType": 0, "maxEnchantLevel": 3, "mainEffect": "ADD_HP",
                             "mainEffectValues": [10, 20, 30, 40]},
                            {"id": 1, "grade": 3, "orbType": 1, "maxEnchantLevel": 3, "mainEffect": "ADD_HP",
                             "mainEffectValues": [10, 20, 30, 40]}])"},
                 {"orbUpgradeData", R"([{"id": 0, "grade": 2, "orbType": 0, "firstEnchantCount": 3,
                                    "priceCurrencyId": 20007, "priceCurrencyAmount": 30, "successRates": [1]},
                                   {"id": 1, "grade": 3, "orbType": 1, "firstEnchantCount": 5,
                                    "priceCurrencyId": 20007, "priceCurrencyAmount": 30, "successRates": [1]}])"},
             }});
        MakePopupManagers();
        Step();
    }

    /// Owned orbs from the list's records, the first of them returned.
    static std::shared_ptr<Player::OrbCache> Own(const std::string& orbs) {
        // The list is static, so it has to be filled before its front is read, and at least one
        // record must be passed. The returned pointer lets a test look at the same orb after the
        // server's answer has changed it.
        Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[)" + orbs + "]}"));
        return Orb::ObtainOrbs->front();
    }

    // The doubled braces are Format's way to write a single one. Whatever is passed in more lands
    // right after the last field, so it must begin with a comma. It may name a key again, as the
    // equipped orb does with equippedObjectType.
    static std::string OrbRecord(int pk, int orbId, int level, int tries, const char* more = "") {
        return Format(R"({{"orbPkId":{0},"orbId":{1},"enchantLevel":{2},"enchantableCount":{3},
                         "equippedObjectType":-1,"setEffectId":-1{4}}})",
                      pk, orbId, level, tries, more);
    }

    // Sets the count rather than adding to it, by adding the difference: with 1 held, Hold(2) adds
    // 1, and with 2 held, Hold(1) adds -1. A test can thus call it repeatedly without tracking
    // what is left.
    void Hold(Decimal count) { user.Items().AddItemCount(SCROLL, count - Held(), LogSourceType::orb_scroll); }
    Decimal Held() const { return user.Items().GetItemCount(SCROLL); }

    // Inactive nodes are included so that a closed popup is still found, which IsOpen needs to
    // report false. The popup must have been opened once before, since front() needs a result to
    // return.
    static UIUseOrbScrollPopup& Popup() {
        return *Node::FindComponents<UIUseOrbScrollPopup>(Inactive::INCLUDE).front();
    }

    // Leaves the scroll unchosen, which is the state the prompts and the ring on the scroll slot
    // are tested in.
    UIUseOrbScrollPopup& OpenWithOrb(const std::shared_ptr<Player::OrbCache>& orb) {
        OrbActionPopups::OpenUseOrbScrollPopup(orb);
        Step();
        return Popup();
    }

    /// The popup with the scroll and the orb both chosen, as the pickers leave it.
    UIUseOrbScrollPopup& OpenWithBoth(const std::shared_ptr<Player::OrbCache>& orb) {
        // The order matters: the orb comes with the opening, the type is set next, and SetUI then
        // draws from both. Without SetUI the popup would still show the look it had with the
        // scroll slot empty.
        UIUseOrbScrollPopup& popup = OpenWithOrb(orb);
        popup.SetOrbScrollPopupType(SCROLL);
        popup.SetUI();
        Step();
        return popup;
    }

    static std::string Words(const char* name) {
        return Ref(Popup().GetNode().FindDescendant(name)->GetComponent<Text>())->PlainText();
    }

    void PressBack() {
        UIPanelStackManager::Instance().PopPanel();
        Step();
    }

    // Sends the tap through the input system at the node's centre, so the button's own wiring is
    // tested and not just its handler. A failed ASSERT leaves this helper alone, and the calling
    // test runs on.
    void Tap(Node& below, const char* name) {
        Node* node = below.FindDescendant(name);
        ASSERT_NE(node, nullptr) << name;
        Input::InjectTap(RectTransform::Of(*node).WorldRect().Center());
        StepSeconds(0.3);
    }

    /// Whether the use button shows its on look.
    static bool UseLooksOn() {
        // The button counts as on whenever its sprite is not the off sprite, so a wrong third
        // sprite would pass for on too.
        Node& node = *Popup().GetNode().FindDescendant("useButton");
        const Ref<UIButton> button = node.GetComponent<UIButton>();
        return Ref(node.GetComponent<Image>())->GetSprite().Name() != button->TabOffSpriteName;
    }

    static bool IsOpen() { return Popup().GetNode().ActiveInHierarchy(); }

    /// The "choose here" rings in view on the slot.
    static size_t RingsOn(const char* slot) {
        return Popup().GetNode().FindDescendant(slot)->GetComponentsInChildren<UIFxRectangle>().size();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

// The popup is opened from each side in turn. With one half chosen, the line in the popup and the
// notice after a click carry the same words, and nothing goes to the server.
TEST_F(UIUseOrbScrollPopupTest, EachMissingChoiceIsPromptedAndRefused) {
    Hold(1);
    UIUseOrbScrollPopup& fromOrb = OpenWithOrb(Own(OrbRecord(1, 0, 0, 1)));
    EXPECT_EQ(Words("_textSlectItem"), "Choose a scroll.");
    EXPECT_EQ(RectTransform::Of(fromOrb.GetNode()).Height(), UIUseOrbScrollPopup::EMPTY_HEIGHT);
    EXPECT_FALSE(UseLooksOn());
    // The handler is called directly although the button looks off, because the refusal has to
    // come from the handler itself.
    fromOrb.OnClickUse();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "Choose a scroll.");
    // Closes the first opening, so that the scroll-first one below does not start over a popup
    // that is already open.
    PressBack();

    OrbActionPopups::OpenUseOrbScrollPopupWithScroll(SCROLL);
    Step();
    EXPECT_EQ(Words("_textSlectItem"), "Choose an orb.");
    Popup().OnClickUse();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "Choose an orb.");
    EXPECT_TRUE(network->Sent(SCROLL_URL).empty());
}

// The ring follows the slot still to be filled: on the scroll slot when opened from an orb, on the
// orb slot when opened from a scroll.
TEST_F(UIUseOrbScrollPopupTest, OnlyAnEmptySlotWearsTheChooseHereRingAndOneAtATime) {
    Make<ResourceManager>();
    Hold(1);
    const auto orb = Own(OrbRecord(1, 0, 0, 1));
    // The second round opens the popup after the ring was taken away in the first, so it catches a
    // ring that does not come back as well as one that is added twice.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        UIUseOrbScrollPopup& popup = OpenWithOrb(orb);
        EXPECT_EQ(RingsOn("_uIItemSlotScroll"), 1u);
        EXPECT_EQ(RingsOn("_uIItemSlotOrb"), 0u);
        // Drawing again with nothing newly chosen must leave one ring; a SetUI that added a ring
        // at each call would show two here.
        popup.SetUI();
        Step();
        EXPECT_EQ(RingsOn("_uIItemSlotScroll"), 1u) << "drawn again after a pick";
        popup.SetOrbScrollPopupType(SCROLL);
        popup.SetUI();
        Step();
        EXPECT_EQ(RingsOn("_uIItemSlotScroll"), 0u) << "the scroll is chosen";
        PressBack();
    }
    OrbActionPopups::OpenUseOrbScrollPopupWithScroll(SCROLL);
    Step();
    EXPECT_EQ(RingsOn("_uIItemSlotScroll"), 0u);
    EXPECT_EQ(RingsOn("_uIItemSlotOrb"), 1u);
}

// The value line and the use button are judged apart. The last case is at level 3, the orb's
// highest, so it still shows 1 going to 2 while the use is refused.
TEST_F(UIUseOrbScrollPopupTest, TheTriesShowBeforeAndAfterUpToTheRowsOwnTop) {
    Hold(1);
    struct Case {
        std::string orb;
        std::string value;
        bool usable;
    };
    // Orb 0 stands at its top with 3 of 3 and reads MAX, while orb 1 with the same 3 tries has a
    // top of 5 and goes to 4. A top fixed at 3 for both would fail the third case.
    const Case cases[] = {
        {OrbRecord(1, 0, 0, 2), "Enchant tries : 2  ▶ 3", true},
        {OrbRecord(1, 0, 0, 3), "Enchant tries : MAX", false},
        // A row of five tries takes a scroll at three.
        {OrbRecord(1, 1, 0, 3), "Enchant tries : 3  ▶ 4", true},
        {OrbRecord(1, 0, 3, 1), "Enchant tries : 1  ▶ 2", false},
    };
    // Each round reads a new list and closes the popup at its end, so no case is drawn over the
    // one before it. The full height is expected for the refused cases as well, since it depends
    // on both slots being filled.
    for (const Case& c : cases) {
        UIUseOrbScrollPopup& popup = OpenWithBoth(Own(c.orb));
        EXPECT_EQ(Words("_textEffectValue"), c.value);
        EXPECT_EQ(popup.CanUse(OrbScrollPopupType::ENCHANTABLECOUNT_RECOVERY, false), c.usable) << c.orb;
        EXPECT_EQ(UseLooksOn(), c.usable) << c.orb;
        EXPECT_EQ(RectTransform::Of(popup.GetNode()).Height(), UIUseOrbScrollPopup::FULL_HEIGHT);
        PressBack();
    }
}

// Both slots are filled so that the popup stands at its full height, where the tries line and the
// use button have to fit without layout faults.
TEST_F(UIUseOrbScrollPopupTest, TheTallerBodyHoldsTheTriesAndTheUseButton) {
    Hold(1);
    OpenWithBoth(Own(OrbRecord(1, 0, 0, 2)));
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
}

// Two orbs that cannot take a scroll, each refused for a reason of its own and without a request.
TEST_F(UIUseOrbScrollPopupTest, AFullOrAtTopOrbIsRefusedWithItsReason) {
    Hold(1);
    OpenWithBoth(Own(OrbRecord(1, 0, 0, 3))).OnClickUse();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "The orb already has all its enchant tries.");
    PressBack();
    // This orb has no tries left, so fullness cannot be what stops it; the level of 3 is the one
    // reason for the refusal.
    OpenWithBoth(Own(OrbRecord(1, 0, 3, 0))).OnClickUse();
    StepSeconds(0.2);
    EXPECT_EQ(LastNotice(), "The orb is already at its highest enchant level.");
    EXPECT_TRUE(network->Sent(SCROLL_URL).empty());
}

// The orb has 1 of 3 tries and would take a scroll, so the empty count is what stops the use. The
// popup stays open, unlike after a refusal by the server.
TEST_F(UIUseOrbScrollPopupTest, WithoutAScrollNothingIsSent) {
    Hold(0);
    OpenWithBoth(Own(OrbRecord(1, 0, 0, 1))).OnClickUse();
    StepSeconds(0.2);
    EXPECT_TRUE(network->Sent(SCROLL_URL).empty());
    EXPECT_TRUE(IsOpen());
}

// Runs the use twice, first with a refusing answer and then with a granting one. In both the popup
// must close and the input lock must be released, or the player could do nothing afterwards.
TEST_F(UIUseOrbScrollPopupTest, AUsedScrollIsSpentOnceAndARefusalSaysSoAndSpendsNothing) {
    Hold(2);
    const std::string record = OrbRecord(1, 0, 0, 1);
    // The orb list is scripted with the same record, so reading it again after the refusal leaves
    // the orb at one try.
    network->Answer("/orb/7/", R"({"orbList":[)" + record + "]}");
    network->Answer(SCROLL_URL, R"({"successCode":3})");
    OpenWithBoth(Own(record)).OnClickUse();
    StepSeconds(0.5);
    EXPECT_EQ(Held(), 2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_EQ(LastNotice(), "The scroll could not be used. Nothing was spent.");

    // From here the same address gives a result. The orb's new count is taken from the answer, 1
    // becoming 2, and the scrolls go from 2 to 1.
    network->Answer(SCROLL_URL, R"({"scrollResult":{"orbPkId":1,"enchantableCount":2}})");
    // The list is read again so that the pointer kept here belongs to the orb now in the list, the
    // one the answer is applied to.
    const auto orb = Own(record);
    OpenWithBoth(orb).OnClickUse();
    StepSeconds(0.5);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(orb->EnchantableCount(), 2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_TRUE(Node::FindComponents<UIBulkOrbUpgradeResultPopup>().front()->GetNode().ActiveInHierarchy());
}

// The scroll picker must fill while it is open, and the orb picker must tell a plain choice from a
// filtered one.
TEST_F(UIUseOrbScrollPopupTest, ThePickersListWhatCanBeChosen) {
    Hold(0);
    UISelectOrbScrollInventoryPopup::OpenPicker({static_cast<int>(SCROLL)}, {});
    Step();
    auto& scrolls = *Node::FindComponents<UISelectOrbScrollInventoryPopup>().front();
    EXPECT_TRUE(scrolls.Listed().empty());
    // The count changes under the open picker; one frame is enough for the scroll to appear, with
    // no second opening.
    Hold(1);
    Step();
    EXPECT_EQ(scrolls.Listed().size(), 1u);
    PressBack();

    Own(OrbRecord(1, 0, 0, 1) + "," + OrbRecord(2, 1, 0, 1) + "," +
        OrbRecord(3, 1, 0, 1, R"(,"isLocked":true)") + "," +
        OrbRecord(4, 1, 0, 1, R"(,"equippedObjectType":0,"equippedObjectId":1)"));
    UISelectOrbInventoryPopup::OpenPicker({});
    auto& orbs = *Node::FindComponents<UISelectOrbInventoryPopup>().front();
    // Opened without limits, the picker also lists the locked orb and the equipped one.
    EXPECT_EQ(orbs.Listed().size(), 4u);
    PressBack();
    // Asks for grade 3 and for alchemy. Orb 1 falls out by its grade of 2, orb 3 because it is
    // locked and orb 4 because it is equipped, which leaves orb 2. The reference taken above still
    // holds, since closing keeps the popup object.
    orbs.Open(UISelectOrbInventoryPopup::ANY, 3, UISelectOrbInventoryPopup::ANY,
              UISelectOrbInventoryPopup::ANY, Player::OrbDetailType::Alchemy);
    ASSERT_EQ(orbs.Listed().size(), 1u);
    EXPECT_EQ(orbs.Listed().front()->OrbPkId(), 2);
}

// Of the four orbs, the first has the grade and kind of the other place, the third is at +1 and
// the fourth is locked, so the second alone fits.
TEST_F(UIUseOrbScrollPopupTest, AnAltarsPickerListsTheFreeOrbsOfItsPlaceOnly) {
    Own(OrbRecord(1, 0, 0, 1) + "," + OrbRecord(2, 1, 0, 1) + "," + OrbRecord(3, 1, 1, 1) + "," +
        OrbRecord(4, 1, 0, 1, R"(,"isLocked":true)"));
    // The second place takes a grade-3 orb of the second kind at +0, of any set.
    // The popup keeps the level past the test body.
    static vantel::HiddenTempleLevelData row;
    row.upgradeOrbGrades = {2, 3};
    row.upgradeOrbTypes = {0, 1};
    row.upgradeOrbLevels = {0, 0};
    row.orbSetIds = {-1, -1};
    // The last argument is a zero-based index into the row's lists: 1 picks grade 3, type 1 and
    // level 0.
    UIManagedPanel::Get<UIHiddenTempleOrbInventoryPopup>()->Open(
        std::make_shared<Player::AltarLevelCache>(row), 1);
    Step();
    const auto& listed = Node::FindComponents<UIHiddenTempleOrbInventoryPopup>().front()->Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front()->OrbPkId(), 2);
}

// Covers the way in from the item's info popup: a real tap must open this popup with the type set
// and the orb still to choose.
TEST_F(UIUseOrbScrollPopupTest, TheScrollsUseInItsInfoOpensThePopupWithTheScrollChosen) {
    Hold(1);
    Ref<UIItemInfoPopup> info = PushPanel<UIItemInfoPopup>();
    info->SetUI(SCROLL, 1, /*canUseItem=*/true);
    Step();
    Tap(info->GetNode(), "UseBtn");
    Step();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Popup().Type(), OrbScrollPopupType::ENCHANTABLECOUNT_RECOVERY);
    EXPECT_EQ(Words("_textSlectItem"), "Choose an orb.");
}

// For each change, the popup left open is held against one opened anew, so a part of it that is
// not redrawn shows up as a difference.
TEST_F(UIUseOrbScrollPopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    Hold(1);
    const auto orb = Own(OrbRecord(1, 0, 0, 1));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a scroll drops", [&] { Hold(2); }},
        // Read from an answer, which counts the change.
        {"the orb's list is fetched anew with a try used up",
         [&] {
             // Own fills the list directly and not through a server answer, so the change has to
             // be noted by hand for the open popup to redraw.
             Own(OrbRecord(1, 0, 0, 0));
             StateChanges::Note();
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // The return type is spelled out because a lambda would otherwise deduce a value, and the
        // popup has to come back by reference.
        ExpectFollowsTheState(*this, [&]() -> UIManagedPanel& { return OpenWithBoth(orb); }, change);
    }
}

TEST_F(UIUseOrbScrollPopupTest, TheOpenPickersShowWhatAFreshOpeningWouldAfterAnyChange) {
    Hold(1);
    Own(OrbRecord(1, 0, 0, 1));
    const auto openScrolls = []() -> UIManagedPanel& {
        UISelectOrbScrollInventoryPopup::OpenPicker({static_cast<int>(SCROLL)}, {});
        return *UIManagedPanel::Get<UISelectOrbScrollInventoryPopup>();
    };
    // Uses the same filter as the alchemy case above. The starting orb has grade 2, so this picker
    // opens empty.
    const auto openOrbs = []() -> UIManagedPanel& {
        Ref<UISelectOrbInventoryPopup> picker = UIManagedPanel::Get<UISelectOrbInventoryPopup>();
        picker->Open(UISelectOrbInventoryPopup::ANY, 3, UISelectOrbInventoryPopup::ANY,
                     UISelectOrbInventoryPopup::ANY, Player::OrbDetailType::Alchemy);
        return *picker;
    };
    struct Case {
        const char* what;
        std::function<UIManagedPanel&()> open;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the scrolls, as one drops", openScrolls, [&] { Hold(2); }},
        // Read from an answer, which counts the change.
        {"the orbs, as one that fits drops and the list is fetched anew", openOrbs,
         [] {
             // Orb 2 has grade 3 and fits the filter, so the open picker must go from no entry to
             // one.
             Own(OrbRecord(1, 0, 0, 1) + "," + OrbRecord(2, 1, 0, 1));
             StateChanges::Note();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFollowsTheState(*this, c.open, c.change);
    }
}

}  // namespace
}  // namespace ember
