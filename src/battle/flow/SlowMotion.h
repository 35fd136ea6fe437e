#pragma once

namespace ember {

/// Slows the game while it lives and gives the game its own speed back however it ends, so that a monster
/// that falls or goes away in its slow motion leaves none behind.
class SlowMotion {
public:
    explicit SlowMotion(float timeScale);
    SlowMotion(const SlowMotion&) = delete;
    SlowMotion& operator=(const SlowMotion&) = delete;
    ~SlowMotion();
};

}  // namespace ember
