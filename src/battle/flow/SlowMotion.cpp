#include "battle/flow/SlowMotion.h"

#include "engine/async/Time.h"
#include "player/UserInfoManager.h"
#include "player/rules/speed_mode/SpeedModeRules.h"

namespace ember {

SlowMotion::SlowMotion(float timeScale) {
    Time::SetTimeScale(timeScale);
}

SlowMotion::~SlowMotion() {
    // A scene that ends takes its routines with it, perhaps after the user state.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        Time::SetTimeScale(user->SpeedMode().GetGameSpeed());
    }
}

}  // namespace ember
