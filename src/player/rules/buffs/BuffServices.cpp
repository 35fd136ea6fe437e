#include "player/rules/buffs/BuffServices.h"

#include "player/ports/CharacterModels.h"

namespace ember {
namespace {

class LiveBuffServices final : public BuffServices {
public:
    double GetVipBuffValue(StatType type) const override { return CharacterModels::GetVipBuffValue(type); }
    DateTime CharacterCreatedTime() const override { return CharacterModels::CharacterCreatedTime(); }
};

}  // namespace

std::unique_ptr<BuffServices> BuffServices::MakeLive() {
    return std::make_unique<LiveBuffServices>();
}

}  // namespace ember
