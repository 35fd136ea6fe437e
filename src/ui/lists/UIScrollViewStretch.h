#pragma once

#include "ui/lists/ScrollList.h"

namespace ember {

/// A short list of rows of one height, without recycling. The caller fills the copies and hides those that
/// it does not need, and the content is as long as the rest.
class UIScrollViewStretch : public ScrollList {
public:
    void Init() { hasInit = true; }

    /// Makes copies until there are that many. None is ever destroyed.
    void CheckItemEnough(int count);

    /// Calls `fill(index, slot)` for every copy, hidden or not, then fits the content to those that show.
    template <class Slot, class Fill>
    void SetItems(Fill fill) {
        FillItems([&](int index, Node& item) { fill(index, *Ref(item.GetComponent<Slot>())); });
    }
    void DeactiveAll() const;

    void ResetPosition() const;
    /// Goes to a fraction of the shown rows: at once, or from `startPos` over `delay` seconds.
    void MovePosition(float pos, float startPos, float delay);
    Vector2 GetMoveTargetPos(float pos) const;

    void Bind(Bindings& b) override;

    TemplateRef ItemPrefab;
    float Padding = 0;
    /// From one row to the next. Left at 0, it is the item's own height and `gap`.
    float ItemThickness = 0;

private:
    void OnBound() override { FindPattern(ItemPrefab); }

    void AddCopy();
    void FillItems(const std::function<void(int index, Node& item)>& fill);

    float gap = 0;
    std::vector<Ref<RectTransform>> copiedItemList;
    int activeCount = 0;
    bool hasInit = false;
};

}  // namespace ember
