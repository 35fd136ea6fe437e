/*
 * Plays the strike sound once and adds each lightning effect as a child of the given card.
 */
#include "screens/orbs/OrbStrike.h"

#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Node.h"

namespace ember {
namespace {

constexpr const char* STRIKE_SOUND = "SFX_Summon_Lightning1";
constexpr const char* STRIKE_EFFECTS[] = {"UI_Fx_Lightning12_noloop", "UI_Fx_Lightning07_noloop"};

}  // namespace

void PlayOrbStrike(Node& card) {
    SoundManager::Instance().PlaySoundEffect(STRIKE_SOUND);
    for (const char* name : STRIKE_EFFECTS) {
        // An effect that could not be added is skipped, and the other is still tried.
        if (Node* effect = ResourceManager::Instance().AddFx(ResourceType::FX_UI, name, &card)) {
            effect->SetLocalPosition({0, 0, 0});
        }
    }
}

}  // namespace ember
