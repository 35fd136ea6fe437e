#include "screens/hud/UISideButtonColumns.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <ranges>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutItem.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SettingWords.h"
#include "ui/controls/UIShortCutBtnBase.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

/// The toggle's icon offers to open the drawer, or to close it.
constexpr std::string_view OPEN_DRAWER_ICON = "glyph_plus";
constexpr std::string_view CLOSE_DRAWER_ICON = "glyph_minus";
constexpr std::string_view TOGGLE_ICON_NODE = "buttonIcon";

/// A change of the room's height smaller than this is rounding.
constexpr float ROOM_TOLERANCE = 0.5f;
constexpr std::string_view HOLE_NAME = "heldPlace";

bool IsSameSize(Vector2 one, Vector2 other) {
    return std::abs(one.x - other.x) <= ROOM_TOLERANCE && std::abs(one.y - other.y) <= ROOM_TOLERANCE;
}

/// As the columns measure it, its margin included.
Vector2 PreferredSizeOf(const Node& button) {
    const LayoutItem item(*button.GetComponent<RectTransform>());
    const float width = item.PreferredWidth();
    return {width, item.PreferredHeight(width)};
}

/// A box whose button is hidden measures nothing, and shows nothing, as a hidden button does.
bool IsShownAt(Vector2 size) {
    return size.x > ROOM_TOLERANCE && size.y > ROOM_TOLERANCE;
}

/// As it would measure shown: a hidden button measures itself all the same, and a box whose button is hidden
/// measures as that button.
Vector2 ShownSizeOf(const Node& button) {
    Vector2 size = PreferredSizeOf(button);
    if (IsShownAt(size)) {
        return size;
    }
    for (const Node* child : button.ChildrenView()) {
        const Vector2 inside = PreferredSizeOf(*child);
        size = {std::max(size.x, inside.x), std::max(size.y, inside.y)};
    }
    return size;
}

/// An empty group of buttons takes neither room nor a gap.
float HeightOf(const std::vector<float>& column, float gap) {
    const float buttons = std::accumulate(column.begin(), column.end(), 0.f);
    const auto shown = std::ranges::count_if(column, [](float height) { return height > 0; });
    return buttons + gap * static_cast<float>(std::max<std::ptrdiff_t>(shown - 1, 0));
}

/// As last laid out: measuring anew would lay out the columns once more.
float WorldTopOf(const RectTransform& rt) {
    return rt.GetNode().WorldTransform().Bounds(rt.CurrentRect()).YMax();
}

}  // namespace

REGISTER_COMPONENT(UISideButtonColumns);

void UISideButtonColumns::Bind(Bindings& b) {
    LayoutGroup::Bind(b);
    b.Optional("Room", Room);
    b.Optional("Floor", Floor);
    BindDistance(b, "gap", gap);
    b.Optional("maxColumns", maxColumns);
    b.Optional("Drawer", Drawer);
    b.Optional("DrawerView", DrawerView);
    b.Optional("Toggle", Toggle);
    b.Optional("Covered", Covered);
    b.Optional("Cover", Cover);
    b.Optional("Pinned", Pinned);
    b.Optional("holdsPlaces", holdsPlaces);
}

// The room is no child of this group, so a change of its height does not have the width measured anew by
// itself; the columns would then spill out of the group.
void UISideButtonColumns::Update() {
    HoldLaterRoom();
    if (HoldsPlaces()) {
        SortButtons();
    }
    if (Folds()) {
        ShowFoldedRedDot();
    }
    const float room = RoomHeight();
    const float laterRoom = LaterRoomHeight();
    if (isWidthStale || std::abs(room - measuredRoomHeight) > ROOM_TOLERANCE ||
        std::abs(laterRoom - measuredLaterRoomHeight) > ROOM_TOLERANCE) {
        isWidthStale = false;
        // Asked for once: a width that is not measured anew (kept by the parent, or not fitted at all) would
        // otherwise ask again every frame, and lay out the whole screen with it.
        measuredRoomHeight = room;
        measuredLaterRoomHeight = laterRoom;
        Rt().InvalidateLayout();
    }
}

void UISideButtonColumns::OnStart() {
    LendRoomToNestedGroups();
    if (HoldsPlaces()) {
        PrepareSorting();
    }
}

void UISideButtonColumns::PrepareSorting() {
    for (Node* child : GetNode().ChildrenView()) {
        if (child != Toggle.Get()) {
            foldOrder.emplace_back(child);
        }
    }
    if (!Folds()) {
        return;
    }
    if (auto* button = Toggle->GetComponentInChildren<Button>(Inactive::INCLUDE)) {
        button->SetOnClick(this, &UISideButtonColumns::ToggleDrawer);
    }
}

// What a folded dot reports must be fresh, as it would be in sight: so the manager goes on switching it while
// the drawer is closed.
void UISideButtonColumns::ShowFoldedRedDot() {
    auto* toggle = Toggle->GetComponent<UIShortCutBtnBase>();
    if (!toggle) {
        return;
    }
    std::vector<Ref<UIReddot>> folded = FoldedRedDots();
    ReleaseFoldedRedDots(folded);
    for (const Ref<UIReddot>& dot : folded) {
        dot->SetShownElsewhere(true);
    }
    foldedDots = std::move(folded);
    const auto isLit = [](const Ref<UIReddot>& dot) { return dot->IsRedDotOn(); };
    toggle->SetActiveRedDot(!isDrawerOpen && std::ranges::any_of(foldedDots, isLit));
}

std::vector<Ref<UIReddot>> UISideButtonColumns::FoldedRedDots() const {
    const auto isShownInDrawer = [this](const UIReddot* dot) {
        for (const Node* node = &dot->GetNode(); node != Drawer.Get(); node = node->Parent()) {
            if (!node->ActiveSelf()) {
                return false;
            }
        }
        return true;
    };
    std::vector<Ref<UIReddot>> folded;
    for (UIReddot* dot : Drawer->GetComponentsInChildren<UIReddot>(Inactive::INCLUDE)) {
        if (isShownInDrawer(dot)) {
            folded.emplace_back(dot);
        }
    }
    return folded;
}

void UISideButtonColumns::ReleaseFoldedRedDots(const std::vector<Ref<UIReddot>>& kept) {
    for (const Ref<UIReddot>& dot : foldedDots) {
        if (dot && std::ranges::find(kept, dot) == kept.end()) {
            dot->SetShownElsewhere(false);
        }
    }
}

// A hidden group's toggle shows nothing, so its folded dots cost nothing either.
void UISideButtonColumns::OnDisable() {
    LayoutGroup::OnDisable();
    ReleaseFoldedRedDots({});
    foldedDots.clear();
}

void UISideButtonColumns::ToggleDrawer() {
    isDrawerOpen = !isDrawerOpen;
    (DrawerView ? DrawerView : Drawer)->SetActive(isDrawerOpen);
    if (Covered) {
        Covered->SetActive(!isDrawerOpen);
    }
    if (const Node* icon = Toggle->FindDescendant(TOGGLE_ICON_NODE)) {
        ResourceManager::SetSprite(icon->GetComponent<Image>(), ResourceType::ATLAS_PUBLIC,
                                   isDrawerOpen ? CLOSE_DRAWER_ICON : OPEN_DRAWER_ICON);
    }
}

size_t UISideButtonColumns::ColumnCountOf(const std::vector<Node*>& buttons) const {
    std::vector<Vector2> sizes;
    for (const Node* button : buttons) {
        sizes.push_back(PreferredSizeOf(*button));
    }
    return ColumnCountOf(sizes);
}

size_t UISideButtonColumns::ColumnCountOf(const std::vector<Vector2>& sizes) const {
    const std::vector<Column> columns = Columns(sizes);
    if (std::ranges::any_of(columns, &Column::reachesFloor)) {
        return std::numeric_limits<size_t>::max();
    }
    return columns.size();
}

std::vector<Node*> UISideButtonColumns::KeptButtons(const std::vector<Node*>& shown) const {
    const auto columnLimit = static_cast<size_t>(maxColumns);
    if (!Folds() || ColumnCountOf(shown) <= columnLimit) {
        return shown;
    }
    const auto isPinned = [this](const Node* button) { return button == Pinned.Get(); };
    std::vector<Node*> kept;
    std::ranges::copy_if(shown, std::back_inserter(kept), isPinned);
    for (Node* button : shown) {
        if (isPinned(button)) {
            continue;
        }
        // In the order that they will stand in, as buttons of other heights fill the columns otherwise.
        std::vector<Node*> trial;
        std::ranges::copy_if(shown, std::back_inserter(trial), [&](const Node* other) {
            return other == button || std::ranges::find(kept, other) != kept.end();
        });
        trial.push_back(Toggle.Get());
        if (ColumnCountOf(trial) > columnLimit) {
            break;
        }
        kept.push_back(button);
    }
    return kept;
}

// The game shows and hides the buttons as it will, so a hidden one waits in the group, and each frame sorts
// the shown ones anew: in their order when the room is new, else each where it stood.
void UISideButtonColumns::SortButtons() {
    FoldInputs inputs = ShownInputs();
    if (inputs == lastFold) {
        return;
    }
    std::vector<Node*> shown;
    for (const auto& [button, size] : inputs.buttons) {
        if (button != Toggle.Get()) {
            shown.push_back(button);
        }
    }
    if (!Folds()) {
        lastFold = std::move(inputs);
        Settle(FixedPlaces(*lastFold), shown);
        return;
    }
    const bool isSameRoom = lastFold && std::abs(lastFold->room - inputs.room) <= ROOM_TOLERANCE &&
                            std::abs(lastFold->laterRoom - inputs.laterRoom) <= ROOM_TOLERANCE;
    std::optional<std::vector<Place>> settled = isSameRoom ? HeldPlaces(shown, inputs) : std::nullopt;
    if (!settled) {
        settled.emplace();
        const std::vector<Node*> kept = KeptButtons(shown);
        for (Node* button : shown) {
            if (std::ranges::find(kept, button) != kept.end()) {
                settled->push_back({.button = button, .size = SizeIn(inputs, button)});
            }
        }
    }
    lastFold = std::move(inputs);
    Settle(*settled, shown);
}

// Whatever came or went before, and whatever the room: so a button never stands where another stood, nor
// below one that came after it at the start of a run. A room too low for all of them in one column, as the
// row beside the monsters' gauge over a tab, is not made to hold the empty places as well: there the shown
// ones stand in their order.
std::vector<UISideButtonColumns::Place> UISideButtonColumns::FixedPlaces(const FoldInputs& inputs) const {
    std::vector<Place> fixed;
    std::vector<Place> shown;
    std::vector<Vector2> sizes;
    for (const Ref<Node>& button : foldOrder) {
        if (!button) {
            continue;
        }
        const Vector2 size = SizeIn(inputs, button.Get());
        if (IsShownAt(size)) {
            fixed.push_back({.button = button.Get(), .size = size});
            shown.push_back(fixed.back());
        } else {
            fixed.push_back({.size = ShownSizeOf(*button), .leftBy = button.Get()});
        }
        sizes.push_back(fixed.back().size);
    }
    return Columns(sizes).size() > 1 ? shown : fixed;
}

std::optional<std::vector<UISideButtonColumns::Place>> UISideButtonColumns::HeldPlaces(
    const std::vector<Node*>& shown, const FoldInputs& inputs) const {
    std::vector<Place> held;
    for (const Place& place : places) {
        if (!place.button || std::ranges::find(shown, place.button) == shown.end()) {
            held.push_back({.size = place.size, .leftBy = place.button ? place.button : place.leftBy});
            continue;
        }
        const Vector2 size = SizeIn(inputs, place.button);
        // One that grew or shrank moves those after it whatever happens: the columns are made anew.
        if (!IsSameSize(size, place.size)) {
            return std::nullopt;
        }
        held.push_back({.button = place.button, .size = size});
    }
    std::vector<Node*> newcomers;
    for (Node* button : shown) {
        if (std::ranges::none_of(held, [button](const Place& place) { return place.button == button; })) {
            newcomers.push_back(button);
        }
    }
    // Without a toggle where all fit, else with the toggle's room kept at the end.
    for (const bool withToggle : {false, true}) {
        std::optional<std::vector<Place>> settled = Appended(held, newcomers, inputs, withToggle);
        if (settled) {
            return settled;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<UISideButtonColumns::Place>> UISideButtonColumns::Appended(
    std::vector<Place> held, const std::vector<Node*>& newcomers, const FoldInputs& inputs,
    bool withToggle) const {
    const auto fits = [&](const std::vector<Place>& trial) {
        std::vector<Vector2> sizes;
        std::ranges::transform(trial, std::back_inserter(sizes), &Place::size);
        if (withToggle) {
            sizes.push_back(SizeIn(inputs, Toggle.Get()));
        }
        return ColumnCountOf(sizes) <= static_cast<size_t>(maxColumns);
    };
    bool folds = false;
    for (Node* button : newcomers) {
        const Vector2 size = SizeIn(inputs, button);
        // Another button in the empty place would take a tap aimed at the one that was there.
        const auto hole = std::ranges::find_if(held, [&](const Place& place) {
            return !place.button && place.leftBy == button && IsSameSize(place.size, size);
        });
        if (hole != held.end()) {
            *hole = {.button = button, .size = size};
            continue;
        }
        std::vector<Place> trial = held;
        trial.push_back({.button = button, .size = size});
        if (fits(trial)) {
            held = std::move(trial);
        } else if (button == Pinned.Get() || !withToggle) {
            return std::nullopt;
        } else {
            folds = true;
        }
    }
    // An empty place at the end holds nothing up.
    while (!held.empty() && !held.back().button) {
        held.pop_back();
    }
    if (folds && !fits(held)) {
        return std::nullopt;
    }
    return held;
}

void UISideButtonColumns::Settle(const std::vector<Place>& settled, const std::vector<Node*>& shown) {
    const auto isPlaced = [&settled](const Node* button) {
        return std::ranges::any_of(settled, [button](const Place& place) { return place.button == button; });
    };
    const bool folds = std::ranges::any_of(shown, [&](const Node* button) { return !isPlaced(button); });
    if (Toggle && Toggle->ActiveSelf() != folds) {
        Toggle->SetActive(folds);
    }
    if (!folds && isDrawerOpen) {
        ToggleDrawer();
    }

    bool moved = false;
    const auto place = [&moved](Node& button, Node& home, int index) {
        if (button.Parent() != &home) {
            button.SetParent(&home);
            moved = true;
        }
        if (button.SiblingIndex() != index) {
            button.SetSiblingIndex(index);
            moved = true;
        }
    };
    int inGroup = 0;
    int inDrawer = 0;
    size_t hole = 0;
    for (const Place& each : settled) {
        place(each.button ? *each.button : HoleAt(hole++, each.size), GetNode(), inGroup++);
    }
    if (Toggle) {
        place(*Toggle, GetNode(), inGroup++);
    }
    for (const Ref<Node>& button : foldOrder) {
        if (!button || isPlaced(button.Get())) {
            continue;
        }
        if (Drawer && std::ranges::find(shown, button.Get()) != shown.end()) {
            place(*button, *Drawer, inDrawer++);
        } else {
            place(*button, GetNode(), inGroup++);
        }
    }
    for (; hole < holes.size(); ++hole) {
        if (holes[hole] && holes[hole]->ActiveSelf()) {
            holes[hole]->SetActive(false);
            moved = true;
        }
    }
    places = settled;
    if (moved) {
        Rt().InvalidateLayout();
        if (auto* drawer = Drawer ? Drawer->GetComponent<RectTransform>() : nullptr) {
            drawer->InvalidateLayout();
        }
    }
}

Node& UISideButtonColumns::HoleAt(size_t index, Vector2 size) {
    if (index >= holes.size()) {
        holes.emplace_back(Node::Create(std::string(HOLE_NAME), &GetNode()));
    }
    Node& hole = *holes[index];
    RectTransform& rect = RectTransform::Of(hole);
    rect.SetWidth(size.x);
    rect.SetHeight(size.y);
    if (!hole.ActiveSelf()) {
        hole.SetActive(true);
    }
    return hole;
}

// Each button is measured once: this runs every frame.
UISideButtonColumns::FoldInputs UISideButtonColumns::ShownInputs() const {
    FoldInputs inputs{.room = RoomHeight(), .laterRoom = LaterRoomHeight()};
    for (const Ref<Node>& button : foldOrder) {
        if (!button || !button->ActiveSelf()) {
            continue;
        }
        const Vector2 size = PreferredSizeOf(*button);
        if (IsShownAt(size)) {
            inputs.buttons.emplace_back(button.Get(), size);
        }
    }
    if (Toggle) {
        inputs.buttons.emplace_back(Toggle.Get(), PreferredSizeOf(*Toggle));
    }
    return inputs;
}

Vector2 UISideButtonColumns::SizeIn(const FoldInputs& inputs, const Node* button) {
    const auto measured = std::ranges::find(inputs.buttons, button, &std::pair<Node*, Vector2>::first);
    return measured == inputs.buttons.end() ? Vector2{} : measured->second;
}

void UISideButtonColumns::SetRoom(RectTransform* room) {
    Room = room;
    LendRoomToNestedGroups();
    Rt().InvalidateLayout();
}

// A group among the buttons, as the offers, would otherwise stay one column and run past the room's end.
void UISideButtonColumns::LendRoomToNestedGroups() {
    for (Node* child : GetNode().ChildrenView()) {
        if (auto* nested = child->GetComponent<UISideButtonColumns>()) {
            nested->SetRoom(Room.Get());
        }
    }
}

float UISideButtonColumns::RoomHeight() const {
    if (!Room) {
        return std::numeric_limits<float>::max();
    }
    // As last laid out: measuring anew would lay out the room, and so these columns, once more.
    float height = Room->CurrentRect().height;
    if (const LayoutGroup* group = Room->GetComponent<LayoutGroup>()) {
        height -= group->Padding().Total().y;
    }
    return height - Padding().Total().y;
}

void UISideButtonColumns::HoldTheRoom(bool isHeld) {
    isRoomHeld = isHeld;
}

void UISideButtonColumns::HoldLaterRoom() {
    if (!isRoomHeld) {
        heldLaterRoom.reset();
        return;
    }
    const float room = RoomHeight();
    const float live = LiveLaterRoomHeight();
    const bool isRoomChanged = std::abs(room - heldForRoom) > ROOM_TOLERANCE;
    const bool isCovered = Cover && Cover->ActiveInHierarchy();
    if (!heldLaterRoom || isRoomChanged || isCovered || live < *heldLaterRoom - ROOM_TOLERANCE) {
        heldLaterRoom = live;
        heldForRoom = room;
    }
}

float UISideButtonColumns::LaterRoomHeight() const {
    const float live = LiveLaterRoomHeight();
    return heldLaterRoom ? std::min(live, *heldLaterRoom) : live;
}

float UISideButtonColumns::LiveLaterRoomHeight() const {
    const float room = RoomHeight();
    if (!Floor) {
        return room;
    }
    // From the top of the columns, where the group stands at the top of its room.
    const float top = WorldTopOf(Rt()) - Padding().top;
    return std::min(room, std::max(top - WorldTopOf(*Floor), 0.f));
}

std::vector<UISideButtonColumns::Column> UISideButtonColumns::Columns(const Items& items) const {
    std::vector<Vector2> sizes;
    for (const LayoutItem& item : items) {
        const float width = item.PreferredWidth();
        sizes.push_back({width, item.PreferredHeight(width)});
    }
    return Columns(sizes);
}

std::vector<UISideButtonColumns::Column> UISideButtonColumns::Columns(
    const std::vector<Vector2>& sizes) const {
    const float firstRoom = RoomHeight();
    const float laterRoom = LaterRoomHeight();
    std::vector<Column> columns(1);
    for (const auto& [width, height] : sizes) {
        const float room = columns.size() == 1 ? firstRoom : laterRoom;
        const float filled = HeightOf(columns.back().heights, gap);
        if (height > 0 && filled > 0 && filled + gap + height > room) {
            columns.emplace_back();
        }
        Column& last = columns.back();
        last.heights.push_back(height);
        last.width = std::max(last.width, width);
        last.reachesFloor =
            Floor && columns.size() > 1 && HeightOf(last.heights, gap) > laterRoom + ROOM_TOLERANCE;
    }
    return columns;
}

float UISideButtonColumns::WidthOf(const std::vector<Column>& columns) const {
    float width = gap * static_cast<float>(columns.size() - 1);
    for (const Column& column : columns) {
        width += column.width;
    }
    return width;
}

float UISideButtonColumns::ContentWidth(const Items& items) const {
    measuredRoomHeight = RoomHeight();
    measuredLaterRoomHeight = LaterRoomHeight();
    const std::vector<Column> columns = Columns(items);
    measuredColumnCount = columns.size();
    return WidthOf(columns);
}

float UISideButtonColumns::ContentHeight(const Items& items, float) const {
    float tallest = 0;
    for (const Column& column : Columns(items)) {
        tallest = std::max(tallest, HeightOf(column.heights, gap));
    }
    return tallest;
}

void UISideButtonColumns::ArrangeContent(const Items& items, const Rect& area) const {
    const std::vector<Column> columns = Columns(items);
    // Measured for a room of another height, in the same pass: the next frame measures again.
    isWidthStale = columns.size() != measuredColumnCount;
    measuredColumnCount = columns.size();
    size_t next = 0;
    float left = area.x;
    for (const Column& column : columns) {
        float top = area.YMax();
        for (const float height : column.heights) {
            top -= height;
            const LayoutItem& item = items[next++];
            item.PlaceIn({left, top, column.width, height}, item.AlignmentOr(Alignment::Center),
                         Alignment::Stretch);
            if (height > 0) {
                top -= gap;
            }
        }
        left += column.width + gap;
    }
}

}  // namespace ember
