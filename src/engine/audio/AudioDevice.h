#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace ember {

/// One sound coming out of a device. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
};

/// Where sounds are heard.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null when the sound will not be heard, which is no error.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) = 0;
};

}  // namespace ember
