/*
 * Shows equally sized entries in rows or columns, with a pool of items that covers the viewport
 * and a few lines more. `Init` takes the source and builds or keeps the pool, and `Refresh` sizes
 * the content and fills the items. After that each frame works out the first line from the scroll
 * position, and the items that dropped off one end are placed and filled at the other. The item at
 * place `p` of `itemList` stands for entry `startIndex + p`, and placing, filling and looking up
 * items all rely on that.
 */
#include "ui/lists/UIReuseScrollView.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"

namespace ember {

namespace {

constexpr int SPARE_ROWS = 6;
constexpr int SPARE_COLUMNS = 8;

/// The frames for which a change of size is put up with, as more changes tend to follow it.
constexpr int REBUILD_DELAY_FRAMES = 6;

constexpr Vector2 TOP_LEFT{0, 1};
constexpr Vector2 TOP_CENTER{0.5f, 1};
constexpr Vector2 MIDDLE_LEFT{0, 0.5f};

// Rounds down, so 250 / 100 gives 2 and -30 / 100 gives -1. Callers that cannot use a negative or
// zero count clamp it.
int CellsIn(float room, float pitch) {
    return pitch > 0 ? FloorToInt(room / pitch) : 0;
}

}  // namespace

REGISTER_COMPONENT(UIReuseScrollView);

void UIReuseScrollView::Init(ListSource entries) {
    source = std::move(entries);
    hasInit = true;
    if (!source.onUpdateItem || !source.onGetItemCount) {
        DebugWrapper::LogError("매개변수의 값이 null 이므로, 스크롤이 제대로 동작하지 않을 수 있습니다");
    }

    if (!isSetUp) {
        SetUp();
    }
    if (CanKeepPool()) {
        KeepPool();
    } else {
        CreateItems();
    }
}

void UIReuseScrollView::ResetInit() {
    ResetPosition();
    // From here on `LateUpdate` leaves the list alone until the next `Init`, which may still keep
    // the pool.
    hasInit = false;
}

void UIReuseScrollView::Refresh(bool resetPosition) {
    if (!isSetUp) {
        return;
    }
    if (resetPosition) {
        ResetPosition();
    }

    isSettling = true;
    SetContentsSize();
    // Needs no filling of the moved items, as `UpdateItems` follows.
    MoveItems(false);
    UpdateItems();
}

void UIReuseScrollView::UpdateItems(int start, int end) {
    // `start` and `end` are places in the pool, not entry indices, and are cut to its size.
    for (int place = std::max(start, 0); place < std::min(end, PoolSize()); ++place) {
        source.Show(startIndex + place, itemList[place]->GetNode());
    }
}

void UIReuseScrollView::ResetPosition() {
    // A glide left running would set its own position again on its next step.
    StopGlide();
    JumpTo(Vector2::Zero());
}

void UIReuseScrollView::MoveTo(float pos) {
    StopGlide();
    JumpTo(GetMoveTargetPos(pos));
    // Brings the items along at once, without waiting for `LateUpdate`.
    MoveItems(true);
}

void UIReuseScrollView::MoveTo(float endPos, float time) {
    Glide(EaseType::EaseInOutCirc, ScrollRect().ContentPosition(), GetMoveTargetPos(endPos), time);
}

void UIReuseScrollView::MoveTo(float startPos, float endPos, float time) {
    // The glide starts from where the content is, so this jump sets its starting point.
    JumpTo(GetMoveTargetPos(startPos));
    MoveTo(endPos, time);
}

Vector2 UIReuseScrollView::GetMoveTargetPos(float pos) const {
    const Axis axis = ScrollAxis();
    const float padding = Along(Padding, axis);
    const float overflow = Along(Content().Size() - ViewportSize(), axis);
    const int line = ToInt(source.Count() * Clamp01(pos) / ItemsPerLine());
    const float lineStart = line * Along(pitch, axis) + padding - Along(Spacing, axis);

    Vector2 target = ScrollRect().ContentPosition();
    if (padding + overflow < 0) {
        Along(target, axis) = 0;
    } else if (axis == Axis::Vertical) {
        target.y = std::min(overflow, lineStart);
    } else {
        target.x = -std::min(padding + overflow, lineStart);
    }
    return target;
}

float UIReuseScrollView::GetVerticalScrollBarWidth() const {
    const Scrollbar* bar = ScrollRect().VerticalBar();
    return bar ? bar->Rt().Width() : 0;
}

float UIReuseScrollView::GetHorizontalScrollBarHeight() const {
    const Scrollbar* bar = ScrollRect().HorizontalBar();
    return bar ? bar->Rt().Height() : 0;
}

void UIReuseScrollView::Bind(Bindings& b) {
    b.Optional("Prefab", Prefab);
    b("CellScale", CellScale);
    b("StartFromCenter", StartFromCenter);
    b("CellSize", CellSize);
    b("Padding", Padding);
    b("Spacing", Spacing);
}

void UIReuseScrollView::LateUpdate() {
    if (hasInit) {
        // Comes first, as it may change the pool and the pitch that `MoveItems` works with.
        CheckResolutionChange();
        MoveItems(true);
    }
}

// Pins the content to the edge where scrolling starts and stretches it across the other axis. The
// pivot at the top left is what lets `MoveItems` read the distance scrolled straight from the
// position.
void UIReuseScrollView::SetUp() {
    RectTransform& content = Content();
    if (IsVertical()) {
        content.SetAnchors(TOP_LEFT, Vector2::One());
    } else {
        content.SetAnchors(Vector2::Zero(), TOP_LEFT);
    }
    content.SetPivot(TOP_LEFT);
    content.SetOffsets(Vector2::Zero(), Vector2::Zero());
    isSetUp = true;
}

UIReuseScrollView::Surroundings UIReuseScrollView::CurrentSurroundings() const {
    const Vector2 viewport = ViewportSize();
    return {Screen::Width(), Screen::Height(), ToInt(viewport.x), ToInt(viewport.y)};
}

void UIReuseScrollView::CheckResolutionChange() {
    const bool wasSettling = std::exchange(isSettling, false);
    if (itemList.empty() || CurrentSurroundings() == lastSurroundings) {
        return;
    }

    // The screen that filled it has also laid it out, and does not want to lose its place.
    if (wasSettling) {
        // `Refresh` sets `isSettling` again, so a further change in the next frame is fitted in
        // place too. The first frame without a change ends this.
        FitPool();
        // `lastSurroundings` stays as it was while waiting, so the difference is found again each
        // frame, and the seventh such frame rebuilds the pool.
        Refresh(false);
    } else if (++changeDelay > REBUILD_DELAY_FRAMES) {
        changeDelay = 0;
        SetUp();
        CreateItems();
        Refresh(true);
    }
}

void UIReuseScrollView::CreateItems() {
    // Without a prefab the pool stays empty, which `CanKeepPool` and `CheckResolutionChange` both
    // take as having none.
    ResizePool(0);
    startIndex = 0;
    if (!Prefab) {
        DebugWrapper::LogError("프리팹이 설정되지 않아 아이템을 생성할 수 없습니다");
        return;
    }

    FitPool();
    isSettling = true;
}

UIReuseScrollView::Makings UIReuseScrollView::CurrentMakings() const {
    // Holds the settings that the pool is built from. One missing here would let `CanKeepPool`
    // reuse items made for another value.
    return {.prefabName = Prefab.Name(),
            .prefabPattern = Prefab.Pattern(),
            .cellScale = CellScale,
            .startFromCenter = StartFromCenter,
            .cellSize = CellSize,
            .padding = Padding,
            .spacing = Spacing};
}

/// Making a pool costs a copy of the prefab per item, which a screen that fills the list on every opening
/// would otherwise pay each time.
bool UIReuseScrollView::CanKeepPool() const {
    const bool allAlive =
        std::ranges::all_of(itemList, [](const Ref<RectTransform>& item) { return bool(item); });
    return !itemList.empty() && allAlive && CurrentMakings() == poolMakings &&
           CurrentSurroundings() == lastSurroundings;
}

/// As after `CreateItems`: at the start, and hidden until `Refresh` fills them with the new entries.
void UIReuseScrollView::KeepPool() {
    startIndex = 0;
    PlaceItems(0, PoolSize());
    for (const Ref<RectTransform>& item : itemList) {
        item->GetNode().SetActive(false);
    }
    isSettling = true;
}

void UIReuseScrollView::FitPool() {
    lastSurroundings = CurrentSurroundings();
    poolMakings = CurrentMakings();

    // The items in use have been sized to their cells, so only a new one knows its own size.
    RectTransform& sample = CreateItem();
    const Vector2 cell = MeasureCell(sample);
    sample.GetNode().Destroy();

    // The distance from one cell's start to the next. A cell of 200 at a scale of 0.5 with a
    // spacing of 10 gives 110. `CountLines` needs it, and the pool's size in turn needs the line
    // counts.
    pitch = cell * CellScale + Spacing;
    CountLines();
    ResizePool(GetTotalItemCount());
    for (RectTransform* item : itemList) {
        // The size is unscaled, as the item's node carries `CellScale`.
        item->SetSize(cell);
    }

    // The number of items in a line may have changed. Entry 12 with 5 to a line goes back to 10,
    // so that the pool begins with a whole line again.
    startIndex -= startIndex % ItemsPerLine();
    PlaceItems(0, PoolSize());
}

// A positive `CellSize` wins. Otherwise the item fills the line across the scroll axis, unless its
// own length there is fixed, and takes its preferred length along it. A viewport 600 wide with
// padding 20 and a bar of 30 leaves 550, which at a scale of 0.5 is 1100 before scaling.
Vector2 UIReuseScrollView::MeasureCell(RectTransform& item) const {
    const Vector2 farMargin{std::max(Padding.x, ScrollBarSize().x), std::max(Padding.y, ScrollBarSize().y)};
    const Vector2 wholeLine = (ViewportSize() - Padding - farMargin) / CellScale;
    const auto takesWholeLine = [&](Axis axis) {
        return axis != ScrollAxis() && !item.Element().Rule(axis).Is(Length::Mode::Fixed);
    };

    Vector2 cell = CellSize;
    if (cell.x <= 0) {
        cell.x = takesWholeLine(Axis::Horizontal) ? wholeLine.x : item.PreferredWidth();
    }
    // The width is settled first, as the preferred height is asked for at that width.
    if (cell.y <= 0) {
        cell.y = takesWholeLine(Axis::Vertical) ? wholeLine.y : item.PreferredHeight(cell.x);
    }
    return cell;
}

// A vertical list in a viewport of 600 by 1000, with a bar of 30, padding 20 and a pitch of 110
// both ways, gets 5 columns and 9 + 6 = 15 rows. A cell wider than the viewport still gets one
// column.
void UIReuseScrollView::CountLines() {
    const Vector2 viewport = ViewportSize();
    const Vector2 across = viewport - ScrollBarSize() - Padding;
    if (IsVertical()) {
        ItemRowCount = CellsIn(viewport.y, pitch.y) + SPARE_ROWS;
        ItemColumnCount = std::max(CellsIn(across.x, pitch.x), 1);
    } else {
        ItemRowCount = std::max(CellsIn(across.y, pitch.y), 1);
        ItemColumnCount = CellsIn(viewport.x, pitch.x) + SPARE_COLUMNS;
    }
}

void UIReuseScrollView::ResizePool(int size) {
    while (PoolSize() < size) {
        itemList.emplace_back(&CreateItem());
    }
    while (PoolSize() > size) {
        const Ref<RectTransform> last = itemList.back();
        itemList.pop_back();
        if (last) {
            last->GetNode().Destroy();
        }
    }
}

RectTransform& UIReuseScrollView::CreateItem() const {
    // Must agree with `PositionOf`, which counts from the middle of the line when
    // `StartFromCenter` is set.
    const Vector2 centered = IsVertical() ? TOP_CENTER : MIDDLE_LEFT;
    RectTransform& item = AddItem(Prefab, StartFromCenter ? centered : TOP_LEFT);
    item.GetNode().SetLocalScale(Vector3::One() * CellScale);
    return item;
}

void UIReuseScrollView::SetContentsSize() const {
    const Axis axis = ScrollAxis();
    // Rounds up, so 11 entries at 4 to a line take 3 lines.
    const int lines = (source.Count() + ItemsPerLine() - 1) / ItemsPerLine();
    Content().SetLength(axis, Length::Fixed(Along(Padding, axis) + lines * Along(pitch, axis)));
}

void UIReuseScrollView::MoveItems(bool updateItem) {
    const Vector2 position = ScrollRect().ContentPosition();
    const Vector2 travel = Vector2{-position.x, position.y} - Padding;
    const int firstLine = std::max(CellsIn(Along(travel, ScrollAxis()), Along(pitch, ScrollAxis())), 0);
    // After a jump further than the pool is long, each item still moves just once, and the
    // rotation stays within the list.
    const int shift = Clamp(firstLine * ItemsPerLine() - startIndex, -PoolSize(), PoolSize());
    if (shift == 0) {
        return;
    }

    startIndex = firstLine * ItemsPerLine();
    std::ranges::rotate(itemList, shift > 0 ? itemList.begin() + shift : itemList.end() + shift);

    const int firstMoved = shift > 0 ? PoolSize() - shift : 0;
    const int endMoved = firstMoved + std::abs(shift);
    PlaceItems(firstMoved, endMoved);
    if (updateItem) {
        UpdateItems(firstMoved, endMoved);
    }
}

void UIReuseScrollView::PlaceItems(int start, int end) const {
    for (int place = start; place < end; ++place) {
        itemList[place]->SetAnchoredPosition(PositionOf(startIndex + place));
    }
}

Vector2 UIReuseScrollView::PositionOf(int index) const {
    // Whole-number division, so all entries of a line share one value.
    const float line = index / ItemsPerLine();
    // Three centered items lie at -1, 0 and 1, and four at -1.5 to 1.5.
    const float middle = (ItemsPerLine() - 1) / 2.f;
    const float placeInLine = index % ItemsPerLine() - (StartFromCenter ? middle : 0);

    const Vector2 cells = IsVertical() ? Vector2{placeInLine, line} : Vector2{line, placeInLine};
    const Vector2 offset = Padding + cells * pitch;
    // Lines follow downward from the top, where y is negative.
    return {offset.x, -offset.y};
}

Node* UIReuseScrollView::ItemNode(int itemIndex) const {
    // Gives null for an entry that has no item at the moment. A node found here may stand for
    // another entry once the list has scrolled.
    const int place = itemIndex - startIndex;
    return place >= 0 && place < PoolSize() ? &itemList[place]->GetNode() : nullptr;
}

int UIReuseScrollView::ItemsPerLine() const {
    // At least 1, as line counts and positions are divided by it.
    return std::max(IsVertical() ? ItemColumnCount : ItemRowCount, 1);
}

Vector2 UIReuseScrollView::ScrollBarSize() const {
    return {GetVerticalScrollBarWidth(), GetHorizontalScrollBarHeight()};
}

}  // namespace ember
