/*
 * Turns marks on changed rectangles into a single pass from each root downwards. Invalidate marks
 * and queues, Run works through the queue, and Rebuild does the same work at once for one tree. A
 * parent is sized before its children are placed, because their places depend on its size.
 */
#include "engine/widgets/Layout.h"

#include "engine/base/Resettable.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

namespace {

Resettable<std::vector<Ref<RectTransform>>> dirtyRoots;
Resettable<int64_t> arrangeCount{0};

}  // namespace

void Layout::Invalidate(RectTransform& rect) {
    RectTransform* root = &rect;
    for (RectTransform* above = &rect; above; above = above->ParentRect()) {
        // Every ancestor needs the mark, since UpdateChildren turns back at a clean rectangle and
        // would never reach the change below it.
        above->dirty = true;
        above->measured = {};
        root = above;
    }
    if (!std::exchange(root->queued, true)) {
        dirtyRoots->push_back(root);
    }
}

void Layout::Run() {
    // The queue is swapped for an empty one first, so a root queued during the pass waits for the
    // next Run and does not disturb this loop.
    for (RectTransform* root : std::exchange(*dirtyRoots, {})) {
        if (!root) {
            continue;
        }
        root->queued = false;
        if (!root->ParentRect() && root->GetNode().ActiveInHierarchy()) {
            UpdateRoot(*root);
        }
    }
}

void Layout::Rebuild(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    if (!parent) {
        UpdateRoot(rect);
        return;
    }

    // This recurses up to the root, so sizes are settled from the top down. A rectangle still
    // dirty afterwards was passed over as hidden.
    Rebuild(*parent);
    if (rect.dirty) {
        UpdateHidden(rect, *parent);
    }
}

int64_t Layout::ArrangeCount() {
    return *arrangeCount;
}

void Layout::UpdateRoot(RectTransform& root) {
    if (root.dirty) {
        root.PlaceByAnchors();
        UpdateChildren(root);
    }
}

// A hidden child takes no room from its siblings, so it is given what it would get were it alone.
void Layout::UpdateHidden(RectTransform& rect, RectTransform& parent) {
    if (rect.IsManaged()) {
        parent.Group()->Arrange({LayoutItem(rect)}, parent.CurrentRect());
    } else {
        rect.PlaceByAnchors();
    }
    UpdateChildren(rect);
}

void Layout::UpdateChildren(RectTransform& rect) {
    if (!std::exchange(rect.dirty, false)) {
        return;
    }
    ++*arrangeCount;

    std::vector<RectTransform*> shown;
    std::vector<LayoutItem> managed;
    for (Node* node : rect.GetNode().ChildrenView()) {
        RectTransform* child = node->GetComponent<RectTransform>();
        if (!child) {
            continue;
        }
        if (!node->ActiveSelf()) {
            // The mark stays on a hidden child so that Rebuild can tell that it still has to be
            // laid out.
            child->dirty = true;
            continue;
        }

        shown.push_back(child);
        if (child->IsManaged()) {
            managed.emplace_back(*child);
        } else {
            child->PlaceByAnchors();
        }
    }

    if (!managed.empty()) {
        rect.Group()->Arrange(managed, rect.CurrentRect());
    }
    for (RectTransform* child : shown) {
        UpdateChildren(*child);
    }
}

}  // namespace ember
