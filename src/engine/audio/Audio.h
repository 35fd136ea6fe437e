#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ember {

class AudioDevice;

/// A loaded sound: its length only. A device reads the file when it first plays it, so that a silent game
/// holds no samples and a playing one holds them once, in the device's own format.
struct Sound {
    std::string name;
    float seconds = 0;
};

/// A handle to a sound, or null for none.
using AudioClip = std::shared_ptr<const Sound>;

/// Loads sounds and holds the device that plays them. The sound "hit" is the asset sounds/hit.wav.
class Audio {
public:
    /// Logs an error and gives no clip when the sound is missing or damaged.
    static AudioClip Load(std::string_view name);
    static bool HasClip(std::string_view name);
    /// The whole WAV file of a sound. Throws when it cannot be read.
    static std::string ReadWave(std::string_view name);

    /// Without a device, as at the start, everything plays silently.
    static void SetDevice(std::shared_ptr<AudioDevice> device);
};

/// Plays one clip at a time. Its position follows the real clock of the frames, so it behaves alike on
/// any device and on none. Destroying it stops the sound.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClip& Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(AudioClip value);
    float Volume() const { return volume; }
    /// From 0 to 1; also changes what is playing.
    void SetVolume(float value);
    bool Loop() const { return loop; }
    /// Counts from the next `Play`.
    void SetLoop(bool value) { loop = value; }

    /// Starts the clip from its beginning; nothing without one.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float Position() const;

private:
    struct Playback;

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    std::unique_ptr<Playback> playback;
};

}  // namespace ember
