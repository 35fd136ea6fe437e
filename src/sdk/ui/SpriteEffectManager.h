#pragma once

#include "engine/async/Task.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace ember {
class SpriteRenderer;
}

namespace ember::vantel {

/// Shows one sequence of sprites at a time. A new one cancels the one in progress.
class ViewSpriteEffect : public Component {
public:
    /// Gives it a renderer if it has none, and hides it.
    void Setup();

    void SetVisible(bool flag) const { SetActive(flag); }
    void SetSortingOrder(int order) const;
    void SetPosition(float x, float y) const { GetNode().SetPosition({x, y}); }

    /// Each sprite stays for `delay` seconds of game time, cut to whole milliseconds.
    Task<> PlayAnimationAsync(std::vector<Sprite> sprites, float delay, CancellationToken token);

private:
    Ref<SpriteRenderer> sr;
    CancellationSource tokenSource;
    int plays = 0;
};

/// Plays short flip-books in the world, on a fixed pool of views that it hands out in turn.
class SpriteEffectManager : public Component {
public:
    static constexpr int PoolSize = 20;

    /// Makes the manager and its pool when there is none. It outlasts scenes.
    static SpriteEffectManager& Get();

    /// It is cancelled by the token, which hides its view, or when the turn comes round to its view again.
    Task<> PlayAnimationAsync(Vector2 position, std::vector<Sprite> sprites, float delay, int sortingOrder,
                              CancellationToken token = {});

private:
    void CreateViews();

    std::array<Ref<ViewSpriteEffect>, PoolSize> viewSpriteEffects;
    int viewIndex = 0;
};

}  // namespace ember::vantel
