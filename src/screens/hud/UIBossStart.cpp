/*
 * Puts up a boss's banner, plays a warning sound and slows game time for a moment. Show finds the
 * boss's row, places the banner, sets the name and starts ShowRoutine, which gives the speed back
 * after the slow phase and ends in Hide.
 */
#include "screens/hud/UIBossStart.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "screens/hud/StageButtonsClearance.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr const char* WARNING_SOUND = "ZR_Warning";
/// Between the banner and what stands above it: the top of the fight, or the stage buttons.
constexpr float MARGIN = 12;

void RestoreGameSpeed() {
    Time::SetTimeScale(UserInfoManager::Instance().SpeedMode().GetGameSpeed());
}

}  // namespace

REGISTER_COMPONENT(UIBossStart);

void UIBossStart::Bind(Bindings& b) {
    Component::Bind(b);
    b("BossNameText", BossNameText);
    b.Optional("Below", Below);
}

void UIBossStart::Show(int64_t bossId) {
    const MonsterInfoData* row = TableManager::MonsterInfoTable().TryGetValue(bossId);
    if (!row) {
        return;
    }
    SetActive(true);
    StandBelowTheStageButtons();
    BossNameText->SetText(Localization::Dev(row->Name));
    RestartRoutine(showRoutine, ShowRoutine());
}

Routine UIBossStart::ShowRoutine() {
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlaySoundEffect(WARNING_SOUND, 0, 1);
    }
    Time::SetTimeScale(SLOW_TIME_SCALE);
    // Waits in real time: counted in game time at a scale of 0.02, the 1.5 seconds would last 75.
    co_await WaitSecondsRealtime(SLOW_SECONDS);
    RestoreGameSpeed();
    co_await WaitSeconds(LINGER_SECONDS);
    Hide();
}

// As the buttons were last laid out. Over a tab they stand above the fight, beside the monsters' gauge.
void UIBossStart::StandBelowTheStageButtons() {
    RectTransform& banner = RectTransform::Of(GetNode());
    float depth = MARGIN;
    if (RectTransform* fight = banner.ParentRect()) {
        // The margin is the least depth, also when there is no depth to measure. A depth of 40
        // gives a y of -40.
        depth =
            std::max(depth, StageButtonsClearance::DepthBelow(*fight, Below.Get(), MARGIN).value_or(MARGIN));
    }
    banner.SetAnchoredPosition({banner.AnchoredPosition().x, -depth});
}

void UIBossStart::Hide() {
    showRoutine.StopAndClear();
    // Needed here as well as in the routine, because Hide can be called while the fight is still
    // slowed.
    RestoreGameSpeed();
    SetActive(false);
}

}  // namespace ember
