#pragma once

#include <string>

#include "ui/lists/ListSource.h"
#include "ui/lists/ScrollList.h"

namespace ember {

/// A list or grid of any length that makes only enough items to cover its viewport. A line of items that
/// scrolls out at one end is moved to the other, and filled with the entries that belong there.
///
///     mailList->Init<UIMailSlot>(this, &UIMailPopup::OnUpdateSlot, &UIMailPopup::mails);
///     mailList->Refresh(true);
class UIReuseScrollView : public ScrollList {
public:
    /// Makes the items, and leaves them hidden until `Refresh`. See `ListSource::Of`. Items made before from
    /// the same prefab and layout are kept, and filled again by `Refresh`.
    template <class Slot, class Owner, class Fill, class Count>
    void Init(Owner* owner, Fill onUpdateItem, Count onGetItemCount) {
        Init(ListSource::Of<Slot>(owner, std::move(onUpdateItem), std::move(onGetItemCount)));
    }
    void Init(ListSource entries);
    bool IsInit() const { return isSetUp; }
    /// Goes to the start, and recycles no more until the next `Init`.
    void ResetInit();

    /// Call when the entries have changed. It does nothing before `Init`.
    void Refresh(bool resetPosition);
    /// Fills the items again, all or those at some places in the pool.
    void UpdateItems() { UpdateItems(0, PoolSize()); }
    void UpdateItems(int start, int end);

    void ResetPosition();
    /// These bring the entry at a fraction of the list to the leading edge: its index over the count.
    void MoveTo(float pos);
    void MoveTo(float endPos, float time);
    void MoveTo(float startPos, float endPos, float time);
    Vector2 GetMoveTargetPos(float pos) const;

    /// The slot that stands for an entry now; null for an entry that is far out of sight.
    template <class Slot>
    Slot* GetItem(int itemIndex) const {
        const Node* item = ItemNode(itemIndex);
        return item ? item->GetComponent<Slot>() : nullptr;
    }

    /// The size of the pool, not the number of entries.
    int GetTotalItemCount() const { return ItemRowCount * ItemColumnCount; }
    float GetVerticalScrollBarWidth() const;
    float GetHorizontalScrollBarHeight() const;

    void Bind(Bindings& b) override;

    TemplateRef Prefab;
    float CellScale = 1;
    /// Centres each line across the direction of scrolling.
    bool StartFromCenter = false;
    /// A part that is 0 is the item's own. An item of no fixed breadth then takes a whole line.
    Vector2 CellSize;
    /// Before the first column, and before the first row.
    Vector2 Padding;
    Vector2 Spacing;

    /// The shape of the pool, which is worked out whenever the items are made.
    int ItemRowCount = 0;
    int ItemColumnCount = 0;

private:
    /// The sizes that the pool was made for, in whole pixels and whole units.
    using Surroundings = std::array<int, 4>;

    /// The fields that the pool's items were made and measured from.
    struct Makings {
        std::string prefabName;
        const Node* prefabPattern = nullptr;
        float cellScale = 1;
        bool startFromCenter = false;
        Vector2 cellSize;
        Vector2 padding;
        Vector2 spacing;

        bool operator==(const Makings&) const = default;
    };

    void OnBound() override { FindPattern(Prefab); }
    void LateUpdate() override;

    void SetUp();
    Surroundings CurrentSurroundings() const;
    void CheckResolutionChange();

    void CreateItems();
    Makings CurrentMakings() const;
    bool CanKeepPool() const;
    void KeepPool();
    void FitPool();
    Vector2 MeasureCell(RectTransform& item) const;
    void CountLines();
    void ResizePool(int size);
    RectTransform& CreateItem() const;

    void SetContentsSize() const;
    void MoveItems(bool updateItem);
    void PlaceItems(int start, int end) const;
    Vector2 PositionOf(int index) const;

    Node* ItemNode(int itemIndex) const;
    int PoolSize() const { return static_cast<int>(itemList.size()); }
    int ItemsPerLine() const;
    Vector2 ScrollBarSize() const;

    ListSource source;
    /// In the order of their entries, the first of which is `startIndex`.
    std::vector<Ref<RectTransform>> itemList;
    int startIndex = 0;
    /// From one item to the next.
    Vector2 pitch;

    bool isSetUp = false;
    bool hasInit = false;
    Surroundings lastSurroundings{};
    Makings poolMakings;
    int changeDelay = 0;
    /// From a refresh to the end of its frame, while the screen may still be showing and hiding things.
    bool isSettling = false;
};

}  // namespace ember
