#pragma once

#include "player/services/PlayerServices.h"

namespace ember {

/// Who must hear that a boss raid was cleared. A snapshot and a test tell nobody.
class BossRaidServices : public FeatureServices {
public:
    static std::unique_ptr<BossRaidServices> MakeLive();

    /// The beast demon event's quest of boss raid clears.
    virtual void CountBossRaidClear() {}
};

}  // namespace ember
