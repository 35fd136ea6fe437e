#pragma once

#include <gmock/gmock.h>

#include "engine/widgets/ScrollView.h"
#include "tests/support/WidgetTest.h"

namespace ember {

/// Stands for a screen: it has entries, and notes which it is asked to show. An item's name is its entry.
struct ListOwner : Object {
    void Fill(int index, RectTransform& item) {
        item.GetNode().SetName("entry" + std::to_string(entries.at(index)));
        filled.push_back(index);
    }

    void SetCount(int count) {
        entries.resize(count);
        std::iota(entries.begin(), entries.end(), 0);
    }

    std::vector<int> TakeFilled() { return std::exchange(filled, {}); }

    std::vector<int> entries;
    std::vector<int> filled;
};

class ListTest : public WidgetTest {
protected:
    ScrollView& Scroll() { return Named<ScrollView>("list"); }

    void ScrollTo(Vector2 position) {
        Scroll().SetContentPosition(position);
        Step();
    }

    Vector2 PlaceOf(int entry) { return Named("entry" + std::to_string(entry)).AnchoredPosition(); }

    int ShownItems() {
        return static_cast<int>(
            std::ranges::count_if(Scroll().Content().GetNode().Children(), &Node::ActiveSelf));
    }

    std::unique_ptr<ListOwner> owner = std::make_unique<ListOwner>();
};

}  // namespace ember
