/*
 * Shows floating numbers on a ring of pooled views. DrawFont works out a place from the font's
 * recent draws, takes the next view, sets it up, and puts the draw at the front of that font's
 * history. A view's `onPush` signal leads back to Push, which only hides it: the ring does not
 * track which views are free.
 */
#include "sdk/ui/SpriteFontManager.h"

#include "engine/scene/Bindings.h"
#include "sdk/ui/ViewSpriteFont.h"

namespace ember::vantel {

namespace {

constexpr size_t HISTORY_LENGTH = 10;
constexpr double STACKING_SECONDS = 0.2;
constexpr float STACKING_DISTANCE_SQUARED = 0.1f;
constexpr Vector2 STACKING_STEP{0, 0.4f};

}  // namespace

REGISTER_COMPONENT(SpriteFontManager);

void SpriteFontManager::DrawFont(Vector2 worldPos, std::string_view value, Vector2 velocity,
                                 SpriteFontKey fontKey) {
    DrawHistory& history = histories[fontKey];
    const Vector2 placement = PlacementOf(worldPos, history);

    ViewSpriteFont& view = Pop();
    view.GetNode().SetPosition(placement);
    // The key is used as an index, so the bound fonts must follow the order of SpriteFontKey; a
    // list that is too short throws.
    view.Set(value, fonts.at(static_cast<size_t>(fontKey)), velocity);

    history.push_front({Time::ScaledTime(), placement, worldPos});
    if (history.size() > HISTORY_LENGTH) {
        history.pop_back();
    }
}

ViewSpriteFont& SpriteFontManager::Pop() {
    if (pool.empty()) {
        Allocate();
    }

    // With a `poolCount` of zero the pool stays empty, and at() throws before the remainder by
    // zero is reached.
    ViewSpriteFont& view = *pool.at(stackIndex);
    stackIndex = (stackIndex + 1) % pool.size();
    view.SetActive(true);
    return view;
}

void SpriteFontManager::Push(ViewSpriteFont& view) const {
    view.SetActive(false);
}

void SpriteFontManager::PushAll() const {
    for (const Ref<ViewSpriteFont>& view : pool) {
        Push(*view);
    }
}

void SpriteFontManager::Allocate() {
    // Only tops the pool up, so a repeated call adds nothing.
    while (std::ssize(pool) < poolCount) {
        const Ref<ViewSpriteFont> view = viewPrefab.Instantiate<ViewSpriteFont>(&GetNode(), Spawn::INACTIVE);
        view->onPush.Subscribe(this, &SpriteFontManager::Push);
        pool.push_back(view);
    }
}

void SpriteFontManager::ClearPool() {
    // The pool is emptied before the nodes go, so it never lists a destroyed view from this loop.
    for (const Ref<ViewSpriteFont>& view : std::exchange(pool, {})) {
        view->GetNode().Destroy();
    }
    // An old index could lie beyond the end of a smaller pool made later.
    stackIndex = 0;
    histories.clear();
}

void SpriteFontManager::Bind(Bindings& b) {
    b("font", fonts);
    b("viewPrefab", viewPrefab);
    b("poolCount", poolCount);
}

Vector2 SpriteFontManager::PlacementOf(Vector2 worldPos, const DrawHistory& history) {
    for (const DrawRecord& record : history) {
        // Records run from new to old, so the first that is too old ends the search.
        if (Time::HasReached(Time::ScaledTime(), record.startTime + STACKING_SECONDS)) {
            break;
        }
        // Compares the places asked for, not those given, so a stack keeps growing: three quick
        // draws at (0, 0) land at heights 0, 0.4 and 0.8.
        if ((record.oriPos - worldPos).SqrMagnitude() <= STACKING_DISTANCE_SQUARED) {
            return record.startPos + STACKING_STEP;
        }
    }
    return worldPos;
}

void SpriteFontManager::OnCreate() {
    SingletonObject::OnCreate();
    Allocate();
    GetNode().SetPersistent();
}

}  // namespace ember::vantel
