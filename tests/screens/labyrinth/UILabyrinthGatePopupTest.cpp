/*
 * Drives a gate's sheet against canned JSON answers and checks its slots, its defence and attack
 * lines, the reloads it makes by itself and the sale of sub-slots. The fixture supplies small
 * tables, the player's server and the sub-slot counts; a test then scripts the gate's detail,
 * opens the sheet and steps time until it has loaded. Waits are tested with end times relative to
 * the current server time, and reloads by counting the requests sent for the detail. Several tests
 * open the same sheet more than once to check that nothing stays over from the last gate.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/options/OptionManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/Soul.h"
#include "player/rules/items/ItemRules.h"
#include "screens/labyrinth/UIExpeditionSoulInventoryPopup.h"
#include "screens/labyrinth/UILabyrinthGatePopup.h"
#include "session/QXVantelManager.h"
#include "tables/shared/LabyrinthRows.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr const char* DETAIL_URL = "/labyrinth/gate/detail";
constexpr const char* SUBSLOT_URL = "/labyrinth/subslot/open";
// Must match the currencyKey of the sub-slot rows that the fixture passes in, or the player would
// hold the wrong currency for a purchase.
constexpr int64_t RED_GEM = 102;
constexpr int OWN_SERVER = 11;
constexpr int OTHER_SERVER = 12;
constexpr const char* SOULS = R"({"souls":[{"soulId":2,"count":1},{"soulId":3,"count":1}]})";

// `extra` goes inside the gate object after its last field, so it must begin with a comma. The
// gateNumber counts from zero and is shown one higher.
std::string GateOf(int server, const std::string& extra = "") {
    return R"({"gateId": 5, "gateNumber": 1, "defenderCount": 3, "attackerCount": 4, "languageDivisionServerId": )" +
           std::to_string(server) + extra + "}";
}

/// A server time `seconds` from now, as the server writes it.
std::string InSeconds(double seconds) {
    // The server clock runs in Korean time and the scripted fields are in UTC, so nine hours come
    // off first. A negative argument gives a moment already past.
    return GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9) +
                                       TimeSpan::FromSeconds(seconds));
}

/// A gate's sheet over a scripted server, with ten expedition slots and two sub-slots open of three, sold for
/// red gems.
class UILabyrinthGatePopupTest : public PanelSessionTest<UILabyrinthGatePopup> {
protected:
    // The tables go to the base class so that they are in place before this body runs. With two
    // sub-slots open of three, the sub-soul views 0 and 1 are usable and view 2 is locked; the
    // next one for sale is slotId 3, at 30.
    UILabyrinthGatePopupTest()
        : PanelSessionTest({{"demonTownLabyrinthConstData", R"({"gateExpeditionSlotCount": 10})"},
                            {"demonTownLabyrinthExpeditionSubslotData",
                             R"([{"slotId": 1, "currencyKey": 102, "currencyAmount": 10},
                                 {"slotId": 2, "currencyKey": 102, "currencyAmount": 20},
                                 {"slotId": 3, "currencyKey": 102, "currencyAmount": 30}])"}}) {
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        QXVantelManager::Instance().SetCharacterServer(OWN_SERVER);
        *Player::Labyrinth::OpenedSubslotCount = 2;
        *Player::Labyrinth::MaxSubslotCount = 3;
        Step();
    }

    // `gateExtra` is put only into the server's detail and not into the gate handed to Open, so
    // whatever it causes on the sheet must come from the loaded answer.
    void OpenGate(int server, const std::string& expeditions, const std::string& gateExtra = "") {
        network->Answer(DETAIL_URL, R"({"expeditions": [)" + expeditions + R"(], "gateStatus": )" +
                                        GateOf(server, gateExtra) + R"(, "canDefenseAction": true})");
        Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
            Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(server))));
        StepSeconds(0.5);
    }

    // Slots stand three to a floor, counted from zero: slot 7 is child 1 of floor2. Slots that the
    // gate does not use can still be asked for, as long as their floor has a view for them.
    static const Node& Slot(int index) {
        return *Below("floor" + std::to_string(index / 3))->Child(index % 3);
    }
    static bool Shown(int index, std::string_view part) {
        return Slot(index).FindDescendant(part)->ActiveSelf();
    }
    static const Node& SubSoul(int slot, int index) {
        return *Slot(slot).FindDescendant("_goSubSoulWrap")->Child(index);
    }

    // The one sub-expedition fills the first sub-soul view, which leaves the second open and empty
    // and the third locked under the fixture's counts.
    static std::string OwnExpeditionAt(int slot) {
        return R"({"soulId": 2, "characterId": )" + std::to_string(CHARACTER_ID) +
               R"(, "expeditionSlotNumber": )" + std::to_string(slot) +
               R"(, "subExpeditions": [{"soulId": 3}]})";
    }
};

TEST_F(UILabyrinthGatePopupTest, AnOwnGateOffersItsEmptySlotsAndTheOwnExpeditionsSubSlots) {
    const std::string mine = R"({"soulId": 2, "characterId": )" + std::to_string(CHARACTER_ID) +
                             R"(, "expeditionSlotNumber": 1, "subExpeditions": [{"soulId": 3}]})";
    OpenGate(OWN_SERVER, mine);

    // Server 11 is written with four digits, and gateNumber 1 is shown as 2.
    EXPECT_EQ(TextOf("titleText"), "S0011 Gate 2");
    EXPECT_TRUE(IsShown("_goDefenseState"));
    EXPECT_FALSE(IsShown("_goAttackState"));
    EXPECT_EQ(TextOf("_textDefenderCount"), "3");
    // The detail brings no status for the player, so the defence line names no gate.
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending nothing");
    // Ten slots stand on four floors; the eleventh and twelfth stay hidden.
    EXPECT_TRUE(Below("floor3")->ActiveSelf());
    EXPECT_TRUE(Slot(9).ActiveSelf());
    EXPECT_FALSE(Slot(10).ActiveSelf());
    // An empty slot of an own gate invites an expedition; slot 1 below is taken by the player's
    // own, which loses the plus and gains the outline.
    EXPECT_TRUE(Shown(0, "_goPlus"));
    // An empty slot holds no souls: none of its sub-soul views shows a soul's marks.
    for (int sub = 0; sub < 3; ++sub) {
        for (const char* mark : {"_goEquip", "_imageIcon", "_goGauge", "_goExpedition", "_goUnEquip"}) {
            EXPECT_FALSE(SubSoul(0, sub).FindDescendant(mark)->ActiveSelf()) << sub << mark;
        }
    }
    EXPECT_FALSE(Shown(1, "_goPlus"));
    EXPECT_TRUE(Shown(1, "_goSoulWrap"));
    EXPECT_TRUE(Shown(1, "_goOutLine"));
    // Filled, open and empty, locked.
    EXPECT_FALSE(SubSoul(1, 0).FindDescendant("_goPlus")->ActiveSelf());
    EXPECT_TRUE(SubSoul(1, 1).FindDescendant("_goPlus")->ActiveSelf());
    EXPECT_TRUE(SubSoul(1, 2).FindDescendant("_goLock")->ActiveSelf());
}

/// A gate whose read the server refuses says so and opens nothing over the labyrinth.
TEST_F(UILabyrinthGatePopupTest, AGateThatTheServerRefusesSaysSoAndDoesNotOpen) {
    network->Answer(DETAIL_URL, R"({"successCode": 1000})");
    Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
        Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OWN_SERVER))));
    StepSeconds(0.5);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(UILabyrinthGatePopupTest, AnotherServersGateHasNoPlusAndOthersSubSoulsNoLock) {
    // The expedition belongs to character 999, so its slot gets no outline, and its unused
    // sub-soul views show no lock because those sub-slots are not the player's to buy.
    OpenGate(OTHER_SERVER, R"({"soulId": 2, "characterId": 999, "expeditionSlotNumber": 0,
                               "subExpeditions": [{"soulId": 3}]})");

    EXPECT_TRUE(IsShown("_goAttackState"));
    EXPECT_FALSE(Shown(1, "_goPlus"));
    EXPECT_FALSE(Shown(0, "_goOutLine"));
    EXPECT_FALSE(SubSoul(0, 2).FindDescendant("_goLock")->ActiveSelf());
    EXPECT_TRUE(SubSoul(0, 0).FindDescendant("_imageIcon")->ActiveSelf());
    // Hiding the plus is not enough: the slot's button is still there, and its tap must not open
    // the soul picker on another server's gate.
    Slot(1).FindDescendant("_buttonSelectSoul")->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_FALSE(UIManagedPanel::Get<UIExpeditionSoulInventoryPopup>()->ActiveInHierarchy());
}

TEST_F(UILabyrinthGatePopupTest, NoSoulSlotCarriesARedDot) {
    // Red dots are switched on first, so that none showing is the slots' doing and not the effect
    // of the option.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    OpenGate(OWN_SERVER, OwnExpeditionAt(1));
    // Slot 0 is empty and slot 1 holds the player's expedition, so both states are checked.
    for (const int slot : {0, 1}) {
        const std::vector<UIReddot*> dots = Slot(slot).GetComponentsInChildren<UIReddot>();
        // Without this a slot that has no dots would let the loop below pass without checking
        // anything.
        ASSERT_FALSE(dots.empty());
        for (const UIReddot* dot : dots) {
            EXPECT_FALSE(dot->IsRedDotOn()) << dot->GetNode().Path();
        }
    }
}

TEST_F(UILabyrinthGatePopupTest, EverySubSoulOfAFloorLiesWhollyInTheList) {
    OpenGate(OWN_SERVER, "");
    Node& popup = Popup().GetNode();
    const Rect list = RectTransform::Of(*popup.FindDescendant("scroll")).WorldRect();
    for (int slot = 0; slot < 3; ++slot) {
        Node& subSouls = *popup.FindDescendant("floor0")->Child(slot)->FindDescendant("_goSubSoulWrap");
        for (int sub = 0; sub < 3; ++sub) {
            const Rect view = RectTransform::Of(*subSouls.Child(sub)).WorldRect();
            // The overlap equals the view only if the view lies wholly inside the list; a view cut
            // off by even a small edge gives a smaller rectangle.
            EXPECT_EQ(list.Intersection(view), view) << slot << " " << sub;
        }
    }
}

// The panel below may learn first, by its own reload, that the defence cool-down is over.
TEST_F(UILabyrinthGatePopupTest, TheDefenceLineComesBackWhenTheCoolDownEndsWhoeverReloadedFirst) {
    const std::string end = GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() -
                                                        TimeSpan::FromHours(9) + TimeSpan::FromSeconds(3));
    network->Answer(DETAIL_URL, R"({"gateStatus": )" + GateOf(OWN_SERVER) +
                                    R"(, "canDefenseAction": false, "defenseCoolDownEndTime": ")" + end +
                                    "\"}");
    Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
        Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OWN_SERVER))));
    // About half of the three seconds has passed, so the line must still show the wait.
    StepSeconds(1.6);
    ASSERT_NE(TextOf("_textDefenseText"), "Defending nothing");

    network->Answer("/labyrinth/gate/all", R"({"canDefenseAction": true})");
    (void)Player::Labyrinth::AsyncGetDemonTownLabyrinthGateAll();
    // With the 1.6 seconds before, 3.6 have now gone by and the cool-down is over. The labyrinth's
    // own reload has already allowed the defence, and the sheet's line must return all the same.
    StepSeconds(2);
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending nothing");
}

TEST_F(UILabyrinthGatePopupTest, ACoolDownThatTheServerStillReportsPastItsEndReadsAsNoWait) {
    // The flag still forbids a defence while the end lies far in the past. The line goes by the
    // time left, so there is no countdown to show.
    network->Answer(DETAIL_URL,
                    R"({"gateStatus": )" + GateOf(OWN_SERVER) +
                        R"(, "canDefenseAction": false, "defenseCoolDownEndTime": "2000-01-01T00:00:00Z"})");
    Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
        Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OWN_SERVER))));
    StepSeconds(1.5);
    EXPECT_EQ(TextOf("_textDefenseText"), "Defending nothing");
}

// The server's revival time is the moment of the join, and the device's clock runs a hair behind it.
TEST_F(UILabyrinthGatePopupTest, ARevivalLessThanASecondAwayIsNoWait) {
    // Scripts a revival `seconds` from now, opens the gate and returns its defence line. The end
    // time is computed on each call, so the cases do not eat into each other's time.
    const auto openWithRevivalIn = [&](double seconds) {
        const std::string birth = GameExtensions::ToIsoString(
            TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(seconds));
        network->Answer(DETAIL_URL,
                        R"({"gateStatus": )" + GateOf(OWN_SERVER) +
                            R"(, "canDefenseAction": true, "myStatus": {"defenderStatus": )" +
                            R"({"gateId": 5, "gateNumber": 0, "isWaitRevival": true, "birthTime": ")" +
                            birth + "\"}}}");
        Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
            Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OWN_SERVER))));
        StepSeconds(0.1);
        return TextOf("_textDefenseText");
    };
    // The time left, and the defence line: a wait is counted in whole seconds.
    const std::pair<double, std::string> cases[] = {{2.5, "Back in 00:00:02"},
                                                    {0.8, "Defending gate 1"},
                                                    {0, "Defending gate 1"},
                                                    {-3, "Defending gate 1"}};
    for (const auto& [seconds, line] : cases) {
        EXPECT_EQ(openWithRevivalIn(seconds), line) << seconds;
        // Closes the sheet so that the next case starts with a fresh opening and load.
        PopPanel();
        StepSeconds(0.1);
    }
}

// A debuff shows its count while it lasts, and its fall, once past, reloads the gate. A count of none shows
// nothing and waits for nothing, even with a fall time left over; a fall time never sent is no wait either.
TEST_F(UILabyrinthGatePopupTest, ADebuffShowsItsCountAndItsPastFallReloadsTheGate) {
    // Ties one side's JSON names to its views, so that the same cases run for attacker and
    // defender. `otherBox` is the box that must stay hidden while only this side has a status.
    struct Side {
        const char* status;
        const char* countField;
        const char* box;
        const char* countText;
        const char* otherBox;
    };
    const Side attacker{"attackerStatus", "attackerDebuffCount", "_goAttackDebuff", "_textAttackDebuffCount",
                        "_goDefenseDebuff"};
    const Side defender{"defenderStatus", "defenderDebuffCount", "_goDefenseDebuff",
                        "_textDefenseDebuffCount", "_goAttackDebuff"};
    struct Case {
        // Refers to one of the two sides declared above, which outlive the cases.
        const Side& side;
        int count;
        // Counted from the moment of opening, negative for a time already past; an empty value
        // leaves the field out of the JSON altogether.
        std::optional<double> fallsInSeconds;
        bool reloads;
    };
    const Case cases[] = {
        {attacker, 2, 30, false},           {attacker, 2, -3, true},  {attacker, 2, std::nullopt, false},
        {attacker, 0, -3, false},           {defender, 2, 30, false}, {defender, 2, -3, true},
        {defender, 2, std::nullopt, false}, {defender, 0, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side.status) + ", count " + std::to_string(c.count) + ", falling in " +
                     (c.fallsInSeconds ? std::to_string(*c.fallsInSeconds) : "none"));
        const std::string falls =
            c.fallsInSeconds ? R"(, "debuffDecreaseTime": ")" + InSeconds(*c.fallsInSeconds) + "\"" : "";
        // canAttack is true and the birth time lies 60 seconds back, so neither an attack wait nor
        // a revival is pending. Any second request can then only come from the debuff's fall.
        network->Answer(DETAIL_URL, R"({"gateStatus": )" + GateOf(OWN_SERVER) +
                                        R"(, "canDefenseAction": true, "myStatus": {")" + c.side.status +
                                        R"(": {"canAttack": true, "gateId": 5, "birthTime": ")" +
                                        InSeconds(-60) + R"(", ")" + c.side.countField + R"(": )" +
                                        std::to_string(c.count) + falls + "}}}");
        // The requests of earlier cases stay in the log, so each case counts from its own start.
        const size_t sentBefore = network->Sent(DETAIL_URL).size();
        Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
            Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OWN_SERVER))));
        // Long enough for the sheet to notice a fall that is past, but far short of the 30 seconds
        // of the cases whose debuff lasts.
        StepSeconds(2.5);
        const bool shown = c.count > 0;
        EXPECT_EQ(Below(c.side.box)->ActiveSelf(), shown);
        if (shown) {
            EXPECT_EQ(TextOf(c.side.countText), std::to_string(c.count));
        }
        EXPECT_FALSE(Below(c.side.otherBox)->ActiveSelf());
        // The opening itself sends one request, so only more than one means a reload. The upper
        // number is left open, because the scripted answer keeps reporting the same past fall and
        // may cause more than one.
        EXPECT_EQ(network->Sent(DETAIL_URL).size() - sentBefore > 1, c.reloads);
        PopPanel();
        StepSeconds(0.1);
    }
}

// A gate opened before the server told of the player's fights shows no debuff.
TEST_F(UILabyrinthGatePopupTest, AGateWithoutThePlayersStatusShowsNoDebuff) {
    // This answer has no myStatus at all, so the sheet must cope with a player status that is not
    // there.
    OpenGate(OWN_SERVER, "");
    EXPECT_FALSE(Below("_goDefenseDebuff")->ActiveSelf());
    EXPECT_FALSE(Below("_goAttackDebuff")->ActiveSelf());
}

// An attack that the server allows waits for nothing, whatever time it names, so that time passing reloads
// nothing.
TEST_F(UILabyrinthGatePopupTest, AnAllowedAttackWaitsForNothing) {
    // The named time is three seconds past, which would trigger a reload if it were treated as a
    // wait that has just ended; canAttack must be looked at first.
    network->Answer(DETAIL_URL, R"({"gateStatus": )" + GateOf(OWN_SERVER) +
                                    R"(, "canDefenseAction": true, "myStatus": {"attackerStatus": )" +
                                    R"({"canAttack": true, "nextAttackPossibleTime": ")" + InSeconds(-3) +
                                    "\"}}}");
    Popup().Open(std::make_shared<Player::LabyrinthGateCache>(
        Json::Parse<vantel::DemonTownLabyrinthGateDto>(GateOf(OWN_SERVER))));
    StepSeconds(2.5);
    // The one request is the opening's own.
    EXPECT_EQ(network->Sent(DETAIL_URL).size(), 1U);
    EXPECT_EQ(TextOf("_textAttackText"), "Ready to attack");
}

// Slot numbers run from 0 to 9 here, so 10 is the first one outside. It is listed first, and the
// expedition after it is not drawn although its slot 0 is valid: the order of the list matters.
TEST_F(UILabyrinthGatePopupTest, AnExpeditionOutsideTheSlotsEndsThePass) {
    OpenGate(OWN_SERVER,
             R"({"soulId": 2, "expeditionSlotNumber": 10}, {"soulId": 3, "expeditionSlotNumber": 0})");
    EXPECT_FALSE(Shown(0, "_goSoulWrap"));
}

TEST_F(UILabyrinthGatePopupTest, ThePassingBarrierReloadsTheGate) {
    // The barrier's end is long past, yet the text still shows after the opening's half second,
    // before the sheet has acted on it.
    OpenGate(OTHER_SERVER, "", R"(, "isInBarrier": true, "barrierEndTime": "2000-01-01T00:00:00Z")");
    EXPECT_TRUE(IsShown("_textBarrierEndTime"));
    // The next answer has no barrier. That clears the text and also ends the wait, which is why
    // exactly one more request is expected and not one at each check.
    network->Answer(DETAIL_URL, R"({"gateStatus": )" + GateOf(OTHER_SERVER) + "}");
    const size_t before = network->Sent(DETAIL_URL).size();
    StepSeconds(1.5);
    EXPECT_EQ(network->Sent(DETAIL_URL).size(), before + 1);
    EXPECT_FALSE(IsShown("_textBarrierEndTime"));
}

TEST_F(UILabyrinthGatePopupTest, AGateWithFewerSlotsShowsOnlyTheFloorsItFills) {
    struct Case {
        int slots;
        int floors;
    };
    // Floors are slots divided by three, rounded up: 6 fills two, 7 needs a third for a single
    // slot, and 3 fills one.
    for (const Case& gate : {Case{6, 2}, Case{7, 3}, Case{3, 1}}) {
        // The table is changed before the gate is opened, since the sheet lays out its floors from
        // the slot count. The same sheet serves all the cases, so floors must also be hidden again
        // when the count falls from 7 to 3.
        Edit(vantel::VantelStaticData::Get().Shared().demonTownLabyrinthConstData,
             [&](auto& row) { row.gateExpeditionSlotCount = gate.slots; });
        OpenGate(OWN_SERVER, "");
        for (int floor = 0; floor < 4; ++floor) {
            EXPECT_EQ(Below("floor" + std::to_string(floor))->ActiveSelf(), floor < gate.floors)
                << gate.slots << " slots, floor " << floor;
        }
        // Checks the edge on both sides: with 7 slots, index 6 is the last one shown and index 7,
        // next to it on the same floor, is hidden.
        EXPECT_TRUE(Slot(gate.slots - 1).ActiveSelf()) << gate.slots;
        EXPECT_FALSE(Slot(gate.slots).ActiveSelf()) << gate.slots;
    }
}

TEST_F(UILabyrinthGatePopupTest, ABoughtSubSlotWaitsUnderTheLoadingCover) {
    // More than the 30 that the third sub-slot costs, so the purchase gets as far as the server.
    user->Items().SetItem(RED_GEM, 100);
    OpenGate(OWN_SERVER, OwnExpeditionAt(1));
    // The request is left without an answer, which holds the purchase in the middle, where the
    // input lock and the cover can be seen.
    network->Stall(SUBSLOT_URL);
    SubSoul(1, 2).GetComponent<Button>()->clicked.Emit();
    Step();
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    confirm->GetNode().FindDescendant("buy")->GetComponent<Button>()->clicked.Emit();
    Step();
    EXPECT_EQ(network->Sent(SUBSLOT_URL).size(), 1U);
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow());
}

TEST_F(UILabyrinthGatePopupTest, AnyLockedSubSlotSellsTheNextOneToOpenAtItsPrice) {
    // The server opens and charges the next sub-slot, whichever locked view was tapped.
    *Player::Labyrinth::OpenedSubslotCount = 1;
    user->Items().SetItem(RED_GEM, 100);
    OpenGate(OWN_SERVER, OwnExpeditionAt(1));
    network->Answer(SUBSLOT_URL, R"({"openedSubslotCount": 2, "maxSubslotCount": 3})");
    // Taps the third view although the second is the one for sale. The price must be the 20 of
    // slotId 2 and not the 30 of the view tapped.
    SubSoul(1, 2).GetComponent<Button>()->clicked.Emit();
    Step();
    const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
    ASSERT_TRUE(confirm);
    const Node* price = confirm->GetNode().FindDescendant("firstCost");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->GetComponentInChildren<Text>()->GetText(), "20");
    confirm->GetNode().FindDescendant("buy")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_EQ(network->Sent(SUBSLOT_URL).size(), 1U);
    // 100 less the 20 shown in the question: the player is charged the price agreed to, and only
    // once.
    EXPECT_EQ(user->Items().GetItemCount(RED_GEM), Decimal(80));
}

/// The sheet is one for every gate: a slot that stands empty on the next gate shows no frame of the soul that
/// stood in it on the last.
TEST_F(UILabyrinthGatePopupTest, AnEmptySlotKeepsNoGradeOfTheSoulShownThereOnTheLastGate) {
    // Returns null when the slot has no grade view, which the ASSERT lines catch before the
    // colours are compared.
    const auto frame = [](int index) -> Graphic* {
        const Node* grade = Slot(index).FindDescendant("grade");
        return grade ? grade->GetComponent<Graphic>() : nullptr;
    };
    OpenGate(OWN_SERVER, OwnExpeditionAt(0));
    ASSERT_TRUE(frame(0) && frame(1));
    // An occupied and an empty slot must differ here, or the equal colours at the end would prove
    // nothing.
    ASSERT_NE(frame(0)->GetColor(), frame(1)->GetColor()) << "the soul's grade colours its frame";
    Popup().OnBackBtnClick();
    Step();

    // Opens a gate with no expeditions, so slots 0 and 1 are both empty. Slot 1 held no soul on
    // either gate and serves as the measure of an empty frame.
    OpenGate(OTHER_SERVER, "");
    ASSERT_TRUE(frame(0) && frame(1));
    EXPECT_EQ(frame(0)->GetColor(), frame(1)->GetColor());
}

}  // namespace
}  // namespace ember
