#include "screens/hud/UIBossStart.h"

#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr const char* WARNING_SOUND = "ZR_Warning";

void RestoreGameSpeed() {
    Time::SetTimeScale(UserInfoManager::Instance().SpeedMode().GetGameSpeed());
}

}  // namespace

REGISTER_COMPONENT(UIBossStart);

void UIBossStart::Bind(Bindings& b) {
    Component::Bind(b);
    b("BossNameText", BossNameText);
}

void UIBossStart::Show(int64_t bossId) {
    const MonsterInfoData* row = TableManager::MonsterInfoTable().TryGetValue(bossId);
    if (!row) {
        return;
    }
    SetActive(true);
    BossNameText->SetText(Localization::Dev(row->Name));
    RestartRoutine(showRoutine, ShowRoutine());
}

Routine UIBossStart::ShowRoutine() {
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlaySoundEffect(WARNING_SOUND, 0, 1);
    }
    Time::SetTimeScale(SLOW_TIME_SCALE);
    co_await WaitSecondsRealtime(SLOW_SECONDS);
    RestoreGameSpeed();
    co_await WaitSeconds(LINGER_SECONDS);
    Hide();
}

void UIBossStart::Hide() {
    showRoutine.StopAndClear();
    RestoreGameSpeed();
    SetActive(false);
}

}  // namespace ember
