/*
 * Decides when the bird may fly over the adventure stage, from one saved time. `InitADbird` renews
 * that time when it is long past, and `ShowADbirdCheckOpenTime` compares it with the server clock.
 * Starting the bird leaves the saved time as it was, so `IsBirdFlying` is what keeps it from being
 * started twice.
 */
#include "player/rules/ad_bird/AdBirdRules.h"

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/ad_bird/AdBirdServices.h"
#include "player/rules/contents/ContentRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

AdBirdRules& PlayerState::AdBird() {
    return Rule<AdBirdRules>();
}

DateTime AdBirdRules::NextSpawnWithoutClick() const {
    const double coolTime = SharedData().adBirdConstData->respawnCoolTimeNoClick;
    return services.ServerTimeKstNow() + TimeSpan::FromSeconds(coolTime);
}

// Not a plain getter: a missing or unreadable time is replaced by a full cool-down from now and
// saved, so that later calls do not keep pushing it back.
DateTime AdBirdRules::GetADbirdSpawnTime() {
    const std::optional<std::string>& stored = records.userEtcInfo.ADbirdSpawnTime;
    if (const auto time = stored ? DateTime::TryParse(*stored) : std::nullopt) {
        return *time;
    }

    const DateTime spawnTime = NextSpawnWithoutClick();
    SetADbirdSpawnTime(spawnTime);
    return spawnTime;
}

void AdBirdRules::SetADbirdSpawnTime(DateTime time) {
    records.userEtcInfo.ADbirdSpawnTime = time.ToString();
    services.Save(LocalSaveDataType::ETC);
}

void AdBirdRules::InitADbird() {
    const double coolTime = SharedData().adBirdConstData->respawnCoolTimeNoClick;
    // With a cool-down of 60 seconds, a spawn time of 100 is kept until 160, and at 161 it becomes
    // 221.
    if (GetADbirdSpawnTime().AddClamped(TimeSpan::FromSeconds(coolTime)) < services.ServerTimeKstNow()) {
        SetADbirdSpawnTime(NextSpawnWithoutClick());
    }
}

void AdBirdRules::ShowADbirdCheckOpenTime() {
    auto& bird = services.Of<AdBirdServices>();
    const bool canFly = state.Contents().CheckContentsActivate(ContentsLockType::AD_BIRD, false) &&
                        bird.IsStagePlaying() && !bird.IsTrainingRunning() && bird.IsAdventureStage();
    if (!canFly || bird.IsBirdFlying()) {
        return;
    }
    if (GetADbirdSpawnTime() <= services.ServerTimeKstNow()) {
        bird.StartBird();
    }
}

void AdBirdRules::StopBird(ThemeContentsType contentsType) {
    if (contentsType != ThemeContentsType::ADVENTURE) {
        services.Of<AdBirdServices>().StopBird();
    }
}

}  // namespace ember
