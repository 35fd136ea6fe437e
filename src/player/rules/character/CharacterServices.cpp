/*
 * Forwards the character rules' calls to the static functions of `CharacterModels`, through a
 * stateless class that only `MakeLive` hands out; the base class's own versions do nothing and
 * know no special look.
 */
#include "player/rules/character/CharacterServices.h"

#include "player/ports/CharacterModels.h"

namespace ember {
namespace {

class LiveCharacterServices final : public CharacterServices {
public:
    void CreateAdRemoveEvent() override { CharacterModels::CreateAdRemoveEvent(); }
    void CreateNewUserGuideEvent() override { CharacterModels::CreateNewUserGuideEvent(); }

    bool IsSpecialAppearance(PromotionType type) const override {
        return CharacterModels::IsSpecialAppearance(type);
    }
};

}  // namespace

std::unique_ptr<CharacterServices> CharacterServices::MakeLive() {
    return std::make_unique<LiveCharacterServices>();
}

}  // namespace ember
