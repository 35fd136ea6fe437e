/*
 * Answers questions about the battle, the training and the bird, and passes start and stop orders
 * on to the bird in the scene. The class keeps no state: the game manager and the bird are looked
 * up anew at each call, and where either is absent the answer is false or the order does nothing.
 */
#include "battle/GameManager.h"
#include "engine/scene/Node.h"
#include "player/rules/ad_bird/AdBirdServices.h"
#include "screens/ad_buffs/UIADbird.h"
#include "ui/ports/BackKey.h"

namespace ember {
namespace {

/// The game panel's bird, absent in a scene without one.
UIADbird* FindBird() {
    const std::vector<UIADbird*> found = Node::FindComponents<UIADbird>(Inactive::INCLUDE);
    return found.empty() ? nullptr : found.front();
}

class LiveAdBirdServices final : public AdBirdServices {
public:
    bool IsStagePlaying() const override {
        const GameManager* game = GameManager::Find();
        if (!game) {
            return false;
        }
        const GameState state = game->CurState();
        return state != GameState::CLEAR && state != GameState::GAME_OVER && state != GameState::RESURRECTION;
    }

    // The qualified name picks the free function; without it the call would find this method and
    // recurse without end.
    bool IsTrainingRunning() const override { return ember::IsTrainingRunning(); }

    bool IsAdventureStage() const override {
        const GameManager* game = GameManager::Find();
        return game && game->ContentsType == ThemeContentsType::ADVENTURE;
    }

    bool IsBirdFlying() const override {
        const UIADbird* bird = FindBird();
        // Still true while the ad of a tapped bird plays, as the flag is cleared only after that.
        return bird && bird->IsRunning();
    }

    void StartBird() override {
        if (UIADbird* bird = FindBird()) {
            bird->StartBird();
        }
    }

    void StopBird() override {
        if (UIADbird* bird = FindBird()) {
            bird->StopBird();
        }
    }
};

}  // namespace

std::unique_ptr<AdBirdServices> AdBirdServices::MakeLive() {
    return std::make_unique<LiveAdBirdServices>();
}

}  // namespace ember
