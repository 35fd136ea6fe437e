/*
 * Grows a column of rows by copying a template, lets the caller fill them, and fits the content to
 * the rows left active. CheckItemEnough comes before a fill, which visits only the copies already
 * made. Scroll targets rest on the row count from the last fill.
 */
#include "ui/lists/UIScrollViewStretch.h"

#include "core/log/DebugWrapper.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SettingWords.h"

namespace ember {

REGISTER_COMPONENT(UIScrollViewStretch);

void UIScrollViewStretch::CheckItemEnough(int count) {
    while (std::ssize(copiedItemList) < count) {
        AddCopy();
    }
}

void UIScrollViewStretch::DeactiveAll() const {
    for (const Ref<RectTransform>& item : copiedItemList) {
        item->SetActive(false);
    }
}

void UIScrollViewStretch::ResetPosition() const {
    if (hasInit) {
        JumpTo(Vector2::Zero());
    } else {
        DebugWrapper::LogError("init 함수 호출 필요");
    }
}

void UIScrollViewStretch::MovePosition(float pos, float startPos, float delay) {
    const Vector2 target = GetMoveTargetPos(Clamp01(pos));
    if (delay == 0) {
        StopGlide();
        JumpTo(target);
    } else {
        Glide(EaseType::EaseOutCubic, GetMoveTargetPos(startPos), target, delay);
    }
}

Vector2 UIScrollViewStretch::GetMoveTargetPos(float pos) const {
    const float overflow = Content().Height() - ViewportSize().y;
    // The fraction runs over the shown rows and stops at the end of the content: with 10 rows of
    // 100, no padding and a viewport of 400, 0.5 gives 500, while 0.8 gives 800, cut to 600.
    const float y = overflow < 0 ? 0 : std::min(overflow, activeCount * pos * ItemThickness);
    return {ScrollRect().ContentPosition().x, y};
}

void UIScrollViewStretch::Bind(Bindings& b) {
    b.Optional("ItemPrefab", ItemPrefab);
    b("Padding", Padding);
    b("ItemThickness", ItemThickness);
    BindDistance(b, "gap", gap);
}

void UIScrollViewStretch::AddCopy() {
    RectTransform& item = AddItem(ItemPrefab, {0, 1});
    if (ItemThickness <= 0) {
        ItemThickness = item.PreferredHeight(Content().Width()) + gap;
    }

    item.SetAnchorMax(Vector2::One());
    item.SetSizeDelta({0, ItemThickness - gap});
    // The list does not hold this copy yet, so its size is the new row's index.
    item.SetAnchoredPosition({0, -(Padding + ItemThickness * copiedItemList.size())});
    copiedItemList.emplace_back(&item);
    item.SetActive(true);
}

void UIScrollViewStretch::FillItems(const std::function<void(int index, Node& item)>& fill) {
    activeCount = 0;
    for (int index = 0; index < std::ssize(copiedItemList); ++index) {
        Node& item = copiedItemList[index]->GetNode();
        fill(index, item);
        activeCount += item.ActiveSelf() ? 1 : 0;
    }
    // Rows stay where their index put them, so this height fits the shown ones only when the
    // hidden ones come last.
    Content().SetHeight(Padding + ItemThickness * activeCount);
}

}  // namespace ember
