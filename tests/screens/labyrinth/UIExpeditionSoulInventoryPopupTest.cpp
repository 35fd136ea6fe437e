/*
 * Drives the labyrinth's soul picker against canned JSON answers and checks its order, its wait
 * line, its refusals and the way it closes. The fixture loads the player's souls and scripts the
 * soul list; a test may replace that answer before it opens the picker, because the picker asks
 * the server as it opens. Time moves only when a test steps it, so loads and countdowns need a
 * step before their effect can be checked. One address serves both the list and a single soul's
 * sheet, so tests compare request counts with a baseline taken after opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/Soul.h"
#include "player/models/soul/SoulCache.h"
#include "screens/labyrinth/ExpeditionSoulSlots.h"
#include "screens/labyrinth/UIExpeditionInfoPopup.h"
#include "screens/labyrinth/UIExpeditionSoulInventoryPopup.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* SOUL_URL = "/labyrinth/soul";
constexpr const char* SUB_START_URL = "/labyrinth/gate/expedition/sub/start";
constexpr const char* SOULS =
    R"({"souls":[{"soulId":1,"count":1},{"soulId":2,"count":1},{"soulId":3,"count":1},
                                            {"soulId":6,"count":1}]})";
/// Soul 3 is out on the first expedition of all; the next may start only in a while.
constexpr const char* LABYRINTH_SOULS = R"({"souls": [
    {"soulId": 1, "expeditionId": -1, "stamina": 10, "maxStamina": 100},
    {"soulId": 2, "expeditionId": -1, "stamina": 100, "maxStamina": 100},
    {"soulId": 3, "expeditionId": 0, "stamina": 50, "maxStamina": 100},
    {"soulId": 6, "expeditionId": -1, "stamina": 0, "maxStamina": 100}],
    "canExpeditionAction": false, "expeditionCoolDownEndTime": "2099-01-01T00:00:00Z"})";

/// The labyrinth's soul picker over a scripted server.
class UIExpeditionSoulInventoryPopupTest : public PanelSessionTest<UIExpeditionSoulInventoryPopup> {
protected:
    // The player's owned souls and the labyrinth's list name the same four ids: 1, 2, 3 and 6. The
    // list is scripted before any opening, and a test that calls Answer again for this address
    // replaces it.
    UIExpeditionSoulInventoryPopupTest() {
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        network->Answer(SOUL_URL, LABYRINTH_SOULS);
        Step();
    }

    // The half second lets the scripted answer arrive and the rows be built, so callers can read
    // SoulRows() straight away.
    void Open(SoulEquipType mode) {
        Popup().Open(nullptr, mode, 0, nullptr, nullptr);
        StepSeconds(0.5);
    }
};

// Checks neighbouring pairs only, which is enough to prove the whole order. Within one grade the
// ids must fall strictly, so a soul listed twice in a row would fail too.
TEST_F(UIExpeditionSoulInventoryPopupTest, SoulsComeByGradeThenIdHighestFirstAndTheCoolDownIsShown) {
    Open(SoulEquipType::Expedition);

    const auto& rows = Popup().SoulRows();
    ASSERT_EQ(rows.size(), 4U);
    for (size_t index = 1; index < rows.size(); ++index) {
        const int before = rows[index - 1]->GetSoulCache().Grade();
        const int after = rows[index]->GetSoulCache().Grade();
        EXPECT_TRUE(before > after || (before == after && rows[index - 1]->SoulId() > rows[index]->SoulId()))
            << index;
    }
    // The scripted cool-down ends in 2099 and expeditions are barred, so the wait line must stand
    // above a list that is not empty.
    EXPECT_FALSE(IsShown("_textEmpty"));
    EXPECT_TRUE(IsShown("_goWaitingTime"));
    EXPECT_NE(TextOf("_textWaitingTime").find("Next expedition in"), std::string::npos);
}

TEST_F(UIExpeditionSoulInventoryPopupTest, ASoulAlreadyOutCannotBePickedAndAFreeOneOpensItsSheet) {
    Open(SoulEquipType::Expedition);
    const auto& rows = Popup().SoulRows();
    const auto out = std::ranges::find_if(rows, [](const auto& row) { return row->SoulId() == 3; });
    const auto free = std::ranges::find_if(rows, [](const auto& row) { return row->SoulId() == 2; });
    ASSERT_NE(out, rows.end());
    ASSERT_NE(free, rows.end());
    // A card is found by its row's position, which relies on the cards coming in the same order as
    // SoulRows(). There may be more cards than rows, but fewer would make the indexing below run
    // past the end.
    const auto cards = Below("_soulListView")->GetComponentsInChildren<ViewExpeditionSoulSlot>();
    ASSERT_GE(cards.size(), rows.size());

    // Opening has already sent a request to this address, so only the growth from here on says
    // what a tap did.
    const size_t asked = network->Sent(SOUL_URL).size();
    cards[static_cast<size_t>(out - rows.begin())]->OnClickDetail();
    StepSeconds(0.5);
    // Soul 3 has expeditionId 0, which counts as being out; the free souls carry -1. Its tap
    // therefore sends nothing, and its card shows the expedition mark.
    EXPECT_EQ(network->Sent(SOUL_URL).size(), asked);
    EXPECT_TRUE(cards[static_cast<size_t>(out - rows.begin())]
                    ->GetNode()
                    .FindDescendant("_goExpedition")
                    ->ActiveSelf());

    cards[static_cast<size_t>(free - rows.begin())]->OnClickDetail();
    StepSeconds(0.5);
    ASSERT_EQ(network->Sent(SOUL_URL).size(), asked + 1);
    // The sheet's request goes to the list's address with the soul in its query, so the count
    // alone would not tell a sheet from a reload of the list.
    EXPECT_NE(network->Sent(SOUL_URL).back().url.find("soulId=2"), std::string::npos);
}

// The scripted answer still bars expeditions until 2099, so it is the SubExpedition mode alone
// that hides the wait here.
TEST_F(UIExpeditionSoulInventoryPopupTest, ASubSlotsPickerNeverShowsTheWait) {
    Open(SoulEquipType::SubExpedition);
    EXPECT_FALSE(IsShown("_goWaitingTime"));
}

TEST_F(UIExpeditionSoulInventoryPopupTest, WithoutLabyrinthSoulsTheEmptyLineShows) {
    network->Answer(SOUL_URL, R"({"souls": [], "canExpeditionAction": true})");
    Open(SoulEquipType::Expedition);
    EXPECT_TRUE(IsShown("_textEmpty"));
    EXPECT_FALSE(IsShown("_goWaitingTime"));
}

/// Souls that the server refuses to list leave the picker closed, over the gate that asked for it; the
/// model has said why.
TEST_F(UIExpeditionSoulInventoryPopupTest, ARefusedSoulListOpensNoPicker) {
    network->Answer(SOUL_URL, R"({"successCode": 5})");
    Open(SoulEquipType::Expedition);
    EXPECT_FALSE(Popup().ActiveInHierarchy());
    // Being inactive is not enough: a panel left on the stack would still count as open for the
    // panels around it.
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
}

TEST_F(UIExpeditionSoulInventoryPopupTest, AWaitThatRunsOutAsksTheServerAgainAndTheLineGoes) {
    // The server clock is read in Korean time, nine hours ahead of UTC, while the scripted field
    // is UTC. Taking off nine hours first makes the wait end two seconds from now and not nine
    // hours later.
    const std::string soon = GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() -
                                                         TimeSpan::FromHours(9) + TimeSpan::FromSeconds(2));
    network->Answer(
        SOUL_URL,
        R"({"souls": [], "canExpeditionAction": false, "expeditionCoolDownEndTime": ")" + soon + R"("})");
    Open(SoulEquipType::Expedition);
    ASSERT_TRUE(IsShown("_goWaitingTime"));
    const size_t asked = network->Sent(SOUL_URL).size();

    // The new answer must be in place before the wait runs out, since the picker asks again by
    // itself. Four seconds pass the two-second end with room to spare, and exactly one more
    // request shows that the picker does not keep asking once the server allows expeditions.
    network->Answer(SOUL_URL, R"({"souls": [], "canExpeditionAction": true})");
    StepSeconds(4);
    EXPECT_EQ(network->Sent(SOUL_URL).size(), asked + 1);
    EXPECT_FALSE(IsShown("_goWaitingTime"));
}

TEST_F(UIExpeditionSoulInventoryPopupTest, ASoulSentFromThePickerClosesThePickerAndItsSheet) {
    vantel::DemonTownLabyrinthSeasonDto season;
    // The season is given an end three days ahead, so that it is still running when the soul is
    // sent.
    season.endTime = GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() + TimeSpan::FromDays(3));
    *Player::Labyrinth::LastSeasonStatusCache = std::make_shared<Player::SeasonStatusCache>(season);
    vantel::DemonTownLabyrinthMainExpeditionsDto main;
    main.soulId = 1;
    main.expeditionUuid = "e1";
    int picked = 0;
    // Opened directly and not through the fixture's Open, because a sub-slot needs the main
    // expedition it belongs to, and because the callback's calls are counted here.
    Popup().Open(nullptr, SoulEquipType::SubExpedition, -1,
                 std::make_shared<Player::LabyrinthExpeditionCache>(main), [&picked] { ++picked; });
    StepSeconds(0.5);
    const auto& rows = Popup().SoulRows();
    const auto free = std::ranges::find_if(rows, [](const auto& row) { return row->SoulId() == 2; });
    ASSERT_NE(free, rows.end());
    const auto cards = Below("_soulListView")->GetComponentsInChildren<ViewExpeditionSoulSlot>();
    cards[static_cast<size_t>(free - rows.begin())]->OnClickDetail();
    StepSeconds(0.5);
    UIExpeditionInfoPopup& sheet = *UIManagedPanel::Get<UIExpeditionInfoPopup>();
    // The sheet must lie on top of the picker before the send; otherwise the later checks that
    // both are gone could pass without the sheet ever having opened.
    ASSERT_EQ(UIPanelStackManager::Instance().GetLastPanel(), &sheet);

    network->Answer(SUB_START_URL, R"({"expedition": {"soulId": 2}})");
    sheet.OnExpedition();
    StepSeconds(0.5);

    ASSERT_EQ(network->Sent(SUB_START_URL).size(), 1U);
    // The caller hears of the sent soul exactly once, even though two panels close on the way.
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(sheet));
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()))
        << "the picker closes once its soul is sent";
}

}  // namespace
}  // namespace ember
