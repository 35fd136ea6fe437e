/*
 * Plays sprite sequences on a fixed set of views that are made once, as children of a lasting
 * manager. The manager picks the next view, shows and places it, and then waits for the view's
 * frame loop. When the turn reaches a busy view, that view's own token source cancels the earlier
 * play. Cancellation travels to the caller as an exception.
 */
#include "sdk/ui/SpriteEffectManager.h"

#include "engine/graphics/SpriteRenderer.h"

namespace ember::vantel {

namespace {

constexpr int MILLISECONDS_PER_SECOND = 1000;

Resettable<Ref<SpriteEffectManager>> instance;

}  // namespace

void ViewSpriteEffect::Setup() {
    sr = GetNode().GetOrAddComponent<SpriteRenderer>();
    SetVisible(false);
}

void ViewSpriteEffect::SetSortingOrder(int order) const {
    sr->SetSortingOrder(order);
}

Task<> ViewSpriteEffect::PlayAnimationAsync(std::vector<Sprite> sprites, float delay,
                                            CancellationToken token) {
    // Numbers this play, so that the handler below can tell whether a newer one has since begun on
    // the same view.
    const int play = ++plays;
    // Always a new source: a kept one would let an earlier caller cancel this play.
    const CancellationSource linked = CancellationSource::Linked({token, tokenSource.Restart()});
    // A delay of 0.0625 becomes 62.5, is cut to 62, and gives 0.062 seconds.
    const double seconds = std::trunc(delay * MILLISECONDS_PER_SECOND) / double{MILLISECONDS_PER_SECOND};

    try {
        for (const Sprite& sprite : sprites) {
            sr->SetSprite(sprite);
            co_await Delay(seconds, linked.Token());
        }
    } catch (const OperationCanceled&) {
        // A newer play that took the view over shows its own frames; any other end leaves nothing behind.
        if (play == plays) {
            SetVisible(false);
        }
        // Thrown on so that the manager's own hiding step is skipped, which would otherwise hide
        // the newer play.
        throw;
    }
}

SpriteEffectManager& SpriteEffectManager::Get() {
    // Also true after the manager's node has been destroyed, in which case a new one is made with
    // fresh views.
    if (!*instance) {
        Node* node = Node::Create("SpriteEffectManager");
        node->SetPersistent();
        instance = node->AddComponent<SpriteEffectManager>();
        (*instance)->CreateViews();
    }
    return **instance;
}

Task<> SpriteEffectManager::PlayAnimationAsync(Vector2 position, std::vector<Sprite> sprites, float delay,
                                               int sortingOrder, CancellationToken token) {
    const Ref<ViewSpriteEffect> view = viewSpriteEffects[viewIndex];
    // Advances whether or not the view is free: after view 19 comes view 0, so a twenty-first play
    // takes over the first one's view.
    viewIndex = (viewIndex + 1) % PoolSize;

    view->SetVisible(true);
    view->SetSortingOrder(sortingOrder);
    view->SetPosition(position.x, position.y);
    co_await view->PlayAnimationAsync(std::move(sprites), delay, token);
    // Reached only when the sequence ran to its end. With no sprites that is at once.
    view->SetVisible(false);
}

void SpriteEffectManager::CreateViews() {
    for (int index = 0; index < PoolSize; ++index) {
        Node* node = Node::Create(Format("{0}_{1:D4}", "_viewSpriteEffects", index), &GetNode());
        viewSpriteEffects[index] = node->AddComponent<ViewSpriteEffect>();
        // Must come before any play, since sorting and drawing use the renderer that it finds or
        // adds.
        viewSpriteEffects[index]->Setup();
    }
}

}  // namespace ember::vantel
