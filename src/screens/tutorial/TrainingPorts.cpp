/*
 * Answers whether training is running and whether its panel is highlighting something; the second
 * needs the first, and both are false without a user manager.
 */
#include "player/UserInfoManager.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "ui/ports/BackKey.h"

namespace ember {

bool IsTrainingRunning() {
    UserInfoManager* user = UserInfoManager::Find();
    return user && user->TrainingMissions().GetRunTrainingState();
}

bool IsGuideHighlighting() {
    const UITutorialPanel* guide = UITutorialPanel::Find();
    return IsTrainingRunning() && guide && guide->IsHighlighting();
}

}  // namespace ember
