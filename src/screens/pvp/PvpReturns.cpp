#include "player/models/arena/Arena.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/ports/DemonTownScreens.h"
#include "screens/arena/ArenaPanels.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/labyrinth/UILabyrinthGatePopup.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "tables/types/ThemeContentsType.h"

// The screen that a fight between players was started from, opened again once its result is left.

namespace ember::PvpReturns {
namespace {

/// The labyrinth in the town, with the gate fought in front when the labyrinth knows it.
void ReopenLabyrinth() {
    if (!UIManagedPanel::Get<UIDemonTownPanel>()) {
        return;
    }
    OpenDemonTownScreen(DemonTownBuildingType::Labyrinth);
    std::shared_ptr<Player::LabyrinthGateCache> gate = Player::Labyrinth::CurrentGaterCache.Get();
    if (!gate) {
        return;
    }
    if (const Ref<UILabyrinthGatePopup> popup = UIManagedPanel::Get<UILabyrinthGatePopup>()) {
        popup->Open(std::move(gate));
    }
}

}  // namespace

void ReopenContentScreen(ThemeContentsType type) {
    switch (type) {
        case ThemeContentsType::Arena:
            ArenaPanels::OpenArenaPanel(Player::Arena::IsServerArena.Get());
            break;
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE:
            ReopenLabyrinth();
            break;
        case ThemeContentsType::FlagBattle:
            ReopenFlagBattleMap();
            break;
        case ThemeContentsType::CovenantofBlood:
            ReopenCovenantofBlood();
            break;
        default:
            break;
    }
}

}  // namespace ember::PvpReturns
