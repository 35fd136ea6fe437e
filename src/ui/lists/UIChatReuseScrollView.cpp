/*
 * Shows entries of differing sizes in a small pool of items, adding up the sizes from entry 0 on
 * to find where an entry lies. Once `Init` has run, each frame turns the scroll position into the
 * first entry in sight, and fills the pool again from there when that entry has changed. When
 * entries are added, the content is resized and the pool topped up before the items are filled, as
 * the first entry depends on the content's size and the filling on the number of items.
 */
#include "ui/lists/UIChatReuseScrollView.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

namespace ember {

namespace {

/// A list that is this near to its end counts as being there.
constexpr float END_TOLERANCE = 1;

/// Scrolling on moves the content up, or to the left.
constexpr Vector2 SCROLL_DIRECTIONS{-1, 1};

}  // namespace

REGISTER_COMPONENT(UIChatReuseScrollView);

void UIChatReuseScrollView::Init(ListSource entries, CellSizes cellSizes) {
    source = std::move(entries);
    onGetItemCellSize = std::move(cellSizes);
    // Comes before `Refresh`, which works out the first entry from this position.
    ScrollRect().SetContentPosition(Vector2::Zero());
    Refresh();
    hasInit = true;
}

void UIChatReuseScrollView::Refresh() {
    CreateItems();
    SetContentsSize();
    MoveItems(true);
}

void UIChatReuseScrollView::OnItemSizeChangedOptimized(int changedIndex) {
    if (changedIndex >= startIndex && changedIndex < source.Count()) {
        SetContentsSize();
        ShowFrom(changedIndex);
    }
}

void UIChatReuseScrollView::OnItemsPrepended(int newCount) {
    SetContentsSize();
    TakeItemsNeeded();

    const Axis axis = ScrollAxis();
    Vector2 position = ScrollRect().ContentPosition();
    // The source must already hold the new entries, as their sizes are asked for here. In a
    // horizontal list at x = -200, three new entries of 50 each give -350.
    Along(position, axis) += Along(SCROLL_DIRECTIONS, axis) * LengthBefore(newCount);
    ScrollRect().SetContentPosition(position);
    MoveItems(true);
}

void UIChatReuseScrollView::OnItemsAppended(int /*newCount*/) {
    const Axis axis = ScrollAxis();
    Vector2 position = ScrollRect().ContentPosition();
    // Has to be read before the content grows, as `Overflow` then counts the new entries too. In a
    // horizontal list with an overflow of 300, x = -299.5 counts as the end.
    const bool wasAtEnd = Along(position * SCROLL_DIRECTIONS, axis) >= Overflow() - END_TOLERANCE;

    SetContentsSize();
    TakeItemsNeeded();
    if (wasAtEnd) {
        Along(position, axis) = Along(SCROLL_DIRECTIONS, axis) * std::max(Overflow(), 0.f);
        ScrollRect().SetContentPosition(position);
    }
    MoveItems(true);
}

void UIChatReuseScrollView::CreateItems() {
    for (const Ref<RectTransform>& item : bufferItemList) {
        item->SetActive(false);
    }

    // Must be set before `ShowFrom`, which finds an item by the entry's distance from
    // `startIndex`.
    startIndex = 0;
    TakeItemsNeeded();
    ShowFrom(0);
}

// A list that began with few entries would otherwise show no more of them than it had items for.
void UIChatReuseScrollView::TakeItemsNeeded() {
    const int needed = ItemsNeeded();
    while (std::ssize(bufferItemList) < needed) {
        RectTransform& item = AddItem(Prefab, Vector2::Zero());
        item.GetNode().SetLocalScale(Vector3::One() * CellScale);
        bufferItemList.emplace_back(&item);
    }
    // A list that lost entries would otherwise leave its spare items showing what they showed last.
    for (int spare = needed; spare < std::ssize(bufferItemList); ++spare) {
        bufferItemList[static_cast<size_t>(spare)]->SetActive(false);
    }
    itemsInUse = needed;
}

void UIChatReuseScrollView::SetContentsSize() const {
    const Axis axis = ScrollAxis();
    // Each length already holds its spacing, so the last entry has one after it as well. The
    // padding is added once.
    Content().SetLength(axis, Length::Fixed(LengthBefore(source.Count()) + Along(Padding, axis)));
}

void UIChatReuseScrollView::MoveItems(bool forceUpdate) {
    if (const int first = FirstVisibleEntry(); first != startIndex || forceUpdate) {
        startIndex = first;
        ShowFrom(first);
    }
}

Vector2 UIChatReuseScrollView::GetCellSize(int idx) const {
    return onGetItemCellSize(idx) * CellScale + Spacing;
}

void UIChatReuseScrollView::Bind(Bindings& b) {
    b.Optional("Prefab", Prefab);
    b("CellScale", CellScale);
    b("Padding", Padding);
    b("Spacing", Spacing);
}

void UIChatReuseScrollView::LateUpdate() {
    if (hasInit) {
        MoveItems(false);
    }
}

float UIChatReuseScrollView::LengthOf(int index) const {
    return Along(GetCellSize(index), ScrollAxis());
}

// Walks through all earlier entries, so the cost grows with the index.
float UIChatReuseScrollView::LengthBefore(int index) const {
    float length = 0;
    for (int entry = 0; entry < index; ++entry) {
        length += LengthOf(entry);
    }
    return length;
}

float UIChatReuseScrollView::Overflow() const {
    return Along(Content().Size() - ViewportSize(), ScrollAxis());
}

// Measures from entry 0, wherever the list is scrolled to. With a viewport of 500 and entries of
// 120, five cover it and 25 items are needed, or fewer if the list is shorter. A stretch of
// smaller entries further on has to make do with the spare items.
int UIChatReuseScrollView::ItemsNeeded() const {
    const int count = source.Count();
    int covering = 0;
    for (float room = Along(ViewportSize(), ScrollAxis()); room > 0 && covering < count; ++covering) {
        room -= LengthOf(covering);
    }
    return std::min(covering + BUFFER_CNT, count);
}

// With an overflow of 300 and a share of 0.5 the distance is 150. Entries of 60 and 100 end at 60
// and 160, so entry 1 is the first in sight. One that ends exactly at the distance has been
// passed. An empty list gives 0.
int UIChatReuseScrollView::FirstVisibleEntry() const {
    const float share = Clamp01(Along(ScrollRect().NormalizedPosition(), ScrollAxis()));
    const float distance = std::max(Overflow(), 0.f) * share;
    const int count = source.Count();

    float farEnd = 0;
    for (int entry = 0; entry < count; ++entry) {
        farEnd += LengthOf(entry);
        if (farEnd > distance) {
            return entry;
        }
    }
    return 0;
}

void UIChatReuseScrollView::ShowFrom(int firstEntry) {
    Vector2 position = Padding;
    Along(position, ScrollAxis()) += LengthBefore(firstEntry);

    // `firstEntry` must not be below `startIndex`, or `at` throws. Beyond the last entry the loop
    // still runs, so that `Show` hides the items left over.
    for (int entry = firstEntry; entry < startIndex + itemsInUse; ++entry) {
        RectTransform& item = *bufferItemList.at(entry - startIndex);
        if (entry < source.Count()) {
            item.SetSize(GetCellSize(entry));
            item.SetAnchoredPosition(position);
            Along(position, ScrollAxis()) += LengthOf(entry);
        }
        source.Show(entry, item.GetNode());
    }
}

}  // namespace ember
