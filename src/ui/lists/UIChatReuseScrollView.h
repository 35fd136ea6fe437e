#pragma once

#include "ui/lists/ListSource.h"
#include "ui/lists/ScrollList.h"

namespace ember {

/// A recycling list whose entries differ in size. Entry 0 is at the bottom left, and the rest follow upward
/// or to the right. Sizes are asked for on every frame, so the answers must be cheap.
class UIChatReuseScrollView : public ScrollList {
public:
    using CellSizes = std::function<Vector2(int index)>;

    /// See `ListSource::Of`. The size of an entry comes from a method or a lambda that takes its index.
    template <class Slot, class Owner, class Fill, class Measure, class Count>
    void Init(Owner* owner, Fill onUpdateItem, Measure getCellSize, Count onGetItemCount) {
        Init(ListSource::Of<Slot>(owner, std::move(onUpdateItem), std::move(onGetItemCount)),
             Callback(owner, std::move(getCellSize)));
    }
    void Init(ListSource entries, CellSizes cellSizes);
    void Refresh();

    /// Places the items again from that entry on. A change before the first item waits for `Refresh`.
    void OnItemSizeChangedOptimized(int changedIndex);
    void OnItemsPrepended(int newCount);
    /// A list that was scrolled to its end stays there.
    void OnItemsAppended(int newCount);

    /// Takes enough items to cover the viewport, with some to spare, and shows the first entries in them.
    void CreateItems();
    void SetContentsSize() const;
    /// Fills all items anew when another entry has become the first in sight, or when forced.
    void MoveItems(bool forceUpdate);
    /// Scaled, and with the spacing.
    Vector2 GetCellSize(int idx) const;

    void Bind(Bindings& b) override;

    TemplateRef Prefab;
    float CellScale = 1;
    Vector2 Padding;
    Vector2 Spacing;

private:
    static constexpr int BUFFER_CNT = 20;

    void OnBound() override { FindPattern(Prefab); }
    void LateUpdate() override;

    float LengthOf(int index) const;
    float LengthBefore(int index) const;
    float Overflow() const;
    int ItemsNeeded() const;
    /// Makes the items that the entries need, and uses that many.
    void TakeItemsNeeded();
    int FirstVisibleEntry() const;
    void ShowFrom(int firstEntry);

    ListSource source;
    CellSizes onGetItemCellSize;
    /// Every item ever made. The first `itemsInUse` show the entries from `startIndex` on.
    std::vector<Ref<RectTransform>> bufferItemList;
    int itemsInUse = 0;
    int startIndex = 0;
    bool hasInit = false;
};

}  // namespace ember
