/*
 * Supplies the live service, which passes a boss raid clear on to the beast demon event; the base
 * class does nothing.
 */
#include "player/rules/boss_raids/BossRaidServices.h"

#include "player/ports/BossRaidEvents.h"

namespace ember {
namespace {

class LiveBossRaidServices final : public BossRaidServices {
public:
    void CountBossRaidClear() override { CountBossRaidClearForBeastDemonEvent(); }
};

}  // namespace

std::unique_ptr<BossRaidServices> BossRaidServices::MakeLive() {
    return std::make_unique<LiveBossRaidServices>();
}

}  // namespace ember
