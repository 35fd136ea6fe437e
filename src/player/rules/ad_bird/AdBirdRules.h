#pragma once

#include "engine/base/DateTime.h"
#include "player/rules/Rules.h"

namespace ember {

enum class ThemeContentsType;

/// The bird that now and then flies over the adventure stage and offers a reward for an ad. Only the time
/// from which it may fly again is saved.
class AdBirdRules : public Rules {
public:
    using Rules::Rules;

    /// After a long absence the bird waits one whole cool-down.
    void InitADbird();

    DateTime GetADbirdSpawnTime();
    void SetADbirdSpawnTime(DateTime time);

    /// Each second: sends the bird off when its time has come.
    void ShowADbirdCheckOpenTime();

    /// The bird flies only over the adventure stage.
    void StopBird(ThemeContentsType contentsType);

private:
    DateTime NextSpawnWithoutClick() const;
};

}  // namespace ember
