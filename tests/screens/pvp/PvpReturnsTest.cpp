/*
 * Checks which screens reopen when a fight's result is confirmed. Three things decide it: the kind
 * of content, the game's EndPanelOn flag and the gate remembered in the labyrinth's static cache.
 * Each test sets these, leaves through the same helper and then looks at which panels are active.
 * The flag must be off afterwards in the cases that check it, so that one fight's request to
 * return does not carry over to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "engine/json/Json.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/labyrinth/UILabyrinthGatePopup.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "tables/types/ThemeContentsType.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

// Used both for the remembered gate and inside the scripted server reply, so the two always
// describe the same gate.
constexpr const char* GATE = R"({"gateId": 5, "gateNumber": 1, "languageDivisionServerId": 11})";

/// The way back from a fight's result to the screen that started it, over a scripted server.
class PvpReturnsTest : public PanelSessionTest<UIPvpResultPopup> {
protected:
    PvpReturnsTest()
        : PanelSessionTest({{"demonTownLabyrinthConstData", R"({"gateExpeditionSlotCount": 10})"},
                            {"battleFieldConstData", R"({"battleFieldResultTimeLimit": 10})"}}) {
        game = Node::Create("Game")->AddComponent<GameManager>();
        Step();
        // One frame lets the manager start up; then its running routines are stopped, so no game
        // plays on beneath the test and only the fields set here matter.
        game->StopAllRoutines();
        // The gate popup's details are answered in advance, with no expeditions, for the test in
        // which that popup opens.
        network->Answer("/labyrinth/gate/detail",
                        std::string(R"({"expeditions": [], "gateStatus": )") + GATE + "}");
    }

    template <class Screen>
    static bool IsOpen() {
        const Ref<Screen> screen = UIManagedPanel::Get<Screen>();
        // A screen that was never created gives an empty reference, which counts as closed; the
        // test for it has to come before the call.
        return screen && screen->ActiveInHierarchy();
    }

    // Tells which building the town panel has in front. The panel must already exist, as the
    // reference is used without a check.
    static DemonTownBuildingType TownFront() {
        return UIManagedPanel::Get<UIDemonTownPanel>()->TargetContentType;
    }

    /// The result of a fight of that content, left by its confirm button.
    void Leave(ThemeContentsType type, bool endPanelOn) {
        // The flag has to be set before the confirm click, since leaving reads it and switches it
        // off.
        game->EndPanelOn = endPanelOn;
        Popup().SetUI(true, type);
        Popup().OnConfirmBtnClick();
        // Gives the reopened screens time to ask the scripted server and appear.
        StepSeconds(0.5);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    GameManager* game = nullptr;
};

TEST_F(PvpReturnsTest, AGateFightReturnsToTheLabyrinthWithTheGateFoughtInFront) {
    // Filling the cache stands for a fight that began at this gate; with it the gate popup opens
    // on top of the labyrinth.
    Player::Labyrinth::CurrentGaterCache =
        std::make_shared<Player::LabyrinthGateCache>(Json::Parse<vantel::DemonTownLabyrinthGateDto>(GATE));
    Leave(ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE, true);

    EXPECT_TRUE(IsOpen<UIDemonTownPanel>());
    EXPECT_EQ(TownFront(), DemonTownBuildingType::Labyrinth);
    EXPECT_TRUE(IsOpen<UILabyrinthGatePopup>());
    EXPECT_FALSE(game->EndPanelOn);
}

// Relies on the gate cache being empty at the start. The return is still asked for, so the town
// opens at the labyrinth, but there is no gate to put in front of it.
TEST_F(PvpReturnsTest, WithoutARememberedGateOnlyTheLabyrinthOpens) {
    Leave(ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE, true);

    EXPECT_EQ(TownFront(), DemonTownBuildingType::Labyrinth);
    EXPECT_FALSE(IsOpen<UILabyrinthGatePopup>());
}

TEST_F(PvpReturnsTest, APracticeFightACovenantATownsDefenceOrAFightStartedNowhereReopensNothing) {
    // A gate is remembered on purpose. If the screens stay closed, the reason is the content or
    // the flag and not a missing gate.
    Player::Labyrinth::CurrentGaterCache =
        std::make_shared<Player::LabyrinthGateCache>(Json::Parse<vantel::DemonTownLabyrinthGateDto>(GATE));
    const struct {
        ThemeContentsType type;
        bool endPanelOn;
    } cases[] = {
        {ThemeContentsType::PVP, true},
        {ThemeContentsType::PVP, false},
        // The covenant's screens start its fights without asking for a return.
        {ThemeContentsType::CovenantofBlood, false},
        {ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE, false},
        // A town's defence goes back to the stage: once the raid is over its status has nothing to show.
        {ThemeContentsType::DEMONTOWN_INVADE_BATTLE, true},
    };
    // All cases share one fixture. That works because every case is expected to leave both screens
    // closed, so none hands an open panel to the next.
    for (const auto& c : cases) {
        Leave(c.type, c.endPanelOn);

        EXPECT_FALSE(IsOpen<UIDemonTownPanel>()) << static_cast<int>(c.type);
        EXPECT_FALSE(IsOpen<UILabyrinthGatePopup>()) << static_cast<int>(c.type);
        EXPECT_FALSE(game->EndPanelOn) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace ember
