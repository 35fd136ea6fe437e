/*
 * Looks up the sound manager on every call, so no pointer is kept.
 */
#include "ui/UISound.h"

#include "core/sound/SoundManager.h"

namespace ember {

void PlayUISound(std::string_view soundName) {
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlaySoundEffect(soundName);
    }
}

}  // namespace ember
