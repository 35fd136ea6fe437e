#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace ember {

/// The machine's own sound output. Only one may be open at a time.
class SpeakerDevice final : public AudioDevice {
public:
    /// Null when the machine has none.
    static std::shared_ptr<SpeakerDevice> Open();
    ~SpeakerDevice() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override;

private:
    struct Mixer;
    class ChannelVoice;

    SpeakerDevice();

    std::unique_ptr<Mixer> mixer;
};

}  // namespace ember
