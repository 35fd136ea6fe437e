/*
 * Builds the final tower's floor label and the result grid that follows a clear or a sweep. The
 * grid puts that label in both its title and its description, then gets a time limit from the
 * tower's constants. During an automatic run of the tower it also offers to stop the run.
 */
#include "battle/ports/FinalTowerResult.h"
#include "core/texts/Localization.h"
#include "screens/results/AutomaticRuns.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId TOWER_NAME_TEXT{32165};
constexpr TextId FLOOR_TEXT{12721};
constexpr TextId CLEARED_TITLE_TEXT{12722};
constexpr TextId CLEARED_DESC_TEXT{12723};
constexpr float REWARD_DELAY_SECONDS = 0.1F;

}  // namespace

// Takes an index counted from 0 and shows the floor counted from 1: index 0 reads as floor 1,
// index 41 as floor 42.
std::string FinalTowerResult::FloorLabel(int floorIndex) {
    return Localization::Dev(TOWER_NAME_TEXT) + " " + Localization::Dev(FLOOR_TEXT, floorIndex + 1);
}

void FinalTowerResult::ShowResultGrid(const std::vector<DropItemData>& rewards, int floorIndex,
                                      std::function<void()> onClose) {
    Ref<UIBulkGridResultPopup> popup = PushPanel<UIBulkGridResultPopup>({}, {.onClose = std::move(onClose)});
    if (!popup) {
        // With no popup there is nothing to fill, so the timer and the stop offer are skipped too.
        return;
    }
    const std::string floor = FloorLabel(floorIndex);
    popup->SetItemUI(rewards, Localization::Dev(CLEARED_TITLE_TEXT, floor),
                     Localization::Dev(CLEARED_DESC_TEXT, floor), REWARD_DELAY_SECONDS, /*showFx=*/true,
                     /*isNewEvent=*/true);
    popup->SetTimer(SharedData().finalTowerConstData->resultTimeLimit);
    if (AutomaticRuns::IsRunOf(ThemeContentsType::FINAL_TOWER)) {
        AutomaticRuns::OfferStop(*popup);
    }
}

}  // namespace ember
