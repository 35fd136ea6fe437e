/*
 * Turns the end of a drag into a page, and eases the scroll view to it in unscaled time. The
 * easing waits while a drag runs, then each `Update` moves the normalized position from where it
 * stood toward the page's share of the whole way. `Update` also compares the size of `CanvasRt`
 * with the page size, and on a change sizes the pages again and restarts the easing.
 */
#include "ui/lists/UINestedScrollViewParent.h"

#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

namespace ember {

namespace {

constexpr float ADJUST_TIME = 0.5f;
constexpr float FLICK_SHARE_OF_PAGE = 0.017f;

}  // namespace

REGISTER_COMPONENT(UINestedScrollViewParent);

void UINestedScrollViewParent::OnBeginDragEvent(const PointerEvent& event) {
    scrollRect->OnBeginDrag(event);
    isDragging = true;
}

void UINestedScrollViewParent::OnDragEvent(const PointerEvent& event) {
    scrollRect->OnDrag(event);
}

void UINestedScrollViewParent::OnEndDragEvent(const PointerEvent& event) {
    scrollRect->OnEndDrag(event);
    isDragging = false;
    // Comes before `InitAdjustData`, which takes its target from `CurPageIndex`.
    SetTargetPage(event.delta);
    InitAdjustData();
}

void UINestedScrollViewParent::OnResolutionChange() {
    pageSize = MeasurePage();
    PageLayoutGroup->Rt().SetSize({PageCount * pageSize.x, pageSize.y});
    PageLayoutGroup->SetCellSize(pageSize);
}

void UINestedScrollViewParent::MovePage(int page) {
    // Lets the easing run even if a drag has not ended yet. The page is not clamped, so the caller
    // must pass one that exists.
    isDragging = false;
    CurPageIndex = page;
    InitAdjustData();
}

void UINestedScrollViewParent::SetTargetPage(Vector2 delta) {
    // With 5 pages a position of 0.4 is 1.6 pages along, which rounds to page 2.
    const float pagesPassed = scrollRect->HorizontalNormalizedPosition() * LastPage();
    int page = Clamp(FloorToInt(pagesPassed + 0.5f), 0, LastPage());
    // A flick counts only if the nearest page is still the current one, so a long drag does not go
    // a page too far. Moving right leads to the previous page.
    if (page == CurPageIndex && std::abs(delta.x) > GetMinimumSlidePower()) {
        page = Clamp(page + (delta.x > 0 ? -1 : 1), 0, LastPage());
    }

    if (page != CurPageIndex && OnIndexChange) {
        // Runs while `CurPageIndex` still holds the old page. A page set from within the callback
        // is overwritten below.
        OnIndexChange(page);
    }
    CurPageIndex = page;
}

int UINestedScrollViewParent::GetMinimumSlidePower() const {
    // A page 1080 wide gives 18.36, rounded up to 19.
    return CeilToInt(pageSize.x * FLICK_SHARE_OF_PAGE);
}

void UINestedScrollViewParent::InitAdjustData() {
    adjustTimer = 0;
    adjustStartPosition = scrollRect->HorizontalNormalizedPosition();
    // Page 3 of 5 pages, counted from 0, lies at 3 / 4 = 0.75. A single page has no way to go, and
    // would divide by zero.
    adjustTargetPosition = LastPage() > 0 ? static_cast<float>(CurPageIndex) / LastPage() : 0;
}

void UINestedScrollViewParent::AdjustScrollviewPosition() {
    if (isDragging || adjustTimer >= ADJUST_TIME) {
        return;
    }

    adjustTimer = MoveTowards(adjustTimer, ADJUST_TIME, Time::UnscaledDeltaTime());
    scrollRect->SetHorizontalNormalizedPosition(
        EasingCurve::EaseOutCirc(adjustStartPosition, adjustTargetPosition, adjustTimer / ADJUST_TIME));
}

void UINestedScrollViewParent::Bind(Bindings& b) {
    b("CanvasRt", CanvasRt);
    b("PageLayoutGroup", PageLayoutGroup);
    b("PageCount", PageCount);
}

void UINestedScrollViewParent::OnCreate() {
    scrollRect = GetComponent<ScrollView>();
    if (!scrollRect) {
        DebugWrapper::LogError("ScrollView 가 없으므로 UINestedScrollView 의 컴포넌트를 사용할 수 없습니다");
        SetEnabled(false);
    }
}

void UINestedScrollViewParent::OnStart() {
    CurPageIndex = 0;
    OnResolutionChange();
}

void UINestedScrollViewParent::Update() {
    if (MeasurePage() != pageSize) {
        OnResolutionChange();
        InitAdjustData();
    }
    AdjustScrollviewPosition();
}

Vector2 UINestedScrollViewParent::MeasurePage() const {
    // Whole numbers, as `Update` compares the sizes exactly.
    return {Round(CanvasRt->Width()), Round(CanvasRt->Height())};
}

}  // namespace ember
