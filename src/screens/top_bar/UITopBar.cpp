/*
 * Fills a shared bar with a title and up to three counters, and works out where they fit beside
 * the buttons of the window below. Show picks a row of the table by type, sets the title and
 * passes the ids to SetResValues, which ends in PlaceTitle. PlaceTitle measures the counters on
 * the left, then either centres the title and splits the counters around it or puts the title
 * after them all. It also remembers the room and widths it used, and LateUpdate compares them with
 * the present ones to decide whether to lay the bar out again.
 */
#include "screens/top_bar/UITopBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/hud/UIResValue.h"
#include "tables/GameVariables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace {

/// What a type shows. A title of "keep" leaves the bar's title as it was.
struct Row {
    std::vector<int64_t> ids;
    std::optional<TextId> title;
};

/// The arena's window has no title of its own: the bar's would lie over it.
constexpr TextId ARENA_TITLE{11784};
/// What a panel's close button takes of the bar's right, as the window's own title keeps clear of it.
constexpr float CLOSE_BUTTON_ROOM = 132;
/// Between the counters and the title.
constexpr float TITLE_GAP = 20;
/// Between a counter and the window's header buttons.
constexpr float HEADER_BUTTON_GAP = 12;
/// A change of the room smaller than this is rounding.
constexpr float ROOM_TOLERANCE = 0.5f;
// These are node names that FindDescendant searches for, so they have to match the names in the
// scene.
constexpr std::string_view PANEL_LAYER = "panelLayer";
constexpr std::string_view HEADER_BUTTONS = "headerButtons";

/// The row of buttons in the header of the window in view, which the bar lies over; none without one.
Node* TopWindowHeader(const Node& layer) {
    const std::vector<Node*> panels = layer.Children();
    // The walk starts at the last child, so the latest active window decides. If that window has
    // no visible header the search ends with null, instead of taking the header of a window
    // beneath it.
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
        const auto* window = (*panel)->GetComponent<UIManagedPanel>();
        if (window && window->Type == PanelType::Window && (*panel)->ActiveInHierarchy()) {
            Node* header = (*panel)->FindDescendant(HEADER_BUTTONS);
            return header && header->ActiveInHierarchy() ? header : nullptr;
        }
    }
    return nullptr;
}

// The ids are the game's constants: gold 100, blue gem 101, gem 102 and so on.
std::vector<Row> MakeRows() {
    // A row's position is the numeric value of its TopBarType: the relic row stands at 25 because
    // RELIC_INFO_PANEL is 25. Show checks the index only against TOP_BAR_TYPE_COUNT, so the table
    // needs exactly that many rows, and a type put in the middle needs its row at the same
    // position.
    return {
        {{101}, TextId{10199}},
        {{101}, TextId{10375}},
        {{101, 103}, TextId{10969}},
        {{100, 101}, TextId{10970}},
        {{100, 101}, TextId{10992}},
        {{100, 106}, std::nullopt},
        {{100, 101}, TextId{10253}},
        {{101, 102}, TextId{10408}},
        {{100, 101}, TextId{10120}},
        {{100}, TextId{10120}},
        {{108}, TextId{10120}},
        {{107}, TextId{10120}},
        {{101}, TextId{9589}},
        {{101}, TextId{10028}},
        {{101, 102}, TextId{9678}},
        {{101, 106}, TextId{10672}},
        {{101, 111}, TextId{10971}},
        {{100, 114}, TextId{9822}},
        {{100, 115}, TextId{9822}},
        {{100, 120}, TextId{9822}},
        {{100, 123}, TextId{9822}},
        {{100, 125}, TextId{9822}},
        {{100, 129}, TextId{9822}},
        {{100, 113}, TextId{10998}},
        {{100, 101}, TextId{9466}},
        {{100, 108}, TextId{32118}},  // relics level up with dark stone
        {{103, 119}, TextId{10744}},
        {{101, 102, 108}, TextId{9622}},
        {{101, 102, 108}, TextId{9622}},
        {{102, 108, 113}, TextId{9622}},
        {{102, 108, 116}, TextId{9622}},
        {{100, 117, 118}, TextId{10972}},
        {{101, 126}, TextId{10972}},
        {{}, std::nullopt},  // the routine event: its cost items and name, below
        {{}, std::nullopt},
        {{}, std::nullopt},
        {{100}, TextId{9735}},
        {{100, 101}, TextId{10104}},
        {{100, 122, 124}, TextId{10973}},
        {{100}, TextId{10988}},
        {{100, 106}, TextId{10285}},
        {{100, 101}, TextId{10030}},
        {{127, 128}, TextId{10979}},
        {{101, 102, 20001}, TextId{11970}},
        {{20003}, TextId{12277}},
        {{}, TextId{12383}},
        {{}, TextId{12757}},
        {{20129}, TextId{12714}},
        {{20130}, TextId{12715}},
        {{}, TextId{13311}},
        {{102}, ARENA_TITLE},
        {{20149}, TextId{14039}},
        {{}, TextId{14131}},
        {{}, TextId{15495}},
        {{116, 20007}, TextId{15534}},
        {{}, TextId{15636}},
        {{}, TextId{15693}},
        {{20160}, TextId{15681}},
        {{}, TextId{15854}},
        {{}, TextId{16034}},
        {{}, TextId{20978}},
        {{100, 20201}, TextId{20976}},
        {{}, TextId{20819}},
        {{20239}, ARENA_TITLE},
        {{116, 20231}, TextId{31752}},
        {{20250}, TextId{32165}},
    };
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = MakeRows();
    return rows;
}

// The rows of these types are empty placeholders that keep later rows at their index; Show has to
// branch off before it reads them, or the bar would come up without counters.
bool IsRoutineEvent(TopBarType type) {
    return type == TopBarType::THANKS_GIVING_EVENT_PANEL_1 ||
           type == TopBarType::THANKS_GIVING_EVENT_PANEL_2 || type == TopBarType::THANKS_GIVING_EVENT_PANEL_3;
}

}  // namespace

REGISTER_COMPONENT(UITopBar);

void UITopBar::Bind(Bindings& b) {
    b("RootObj", RootObj);
    b("NameText", NameText);
    b("ResValue1", ResValue1);
    b("ResValue2", ResValue2);
    b("ResValue3", ResValue3);
    b("CounterGap", CounterGap);
}

void UITopBar::Show(TopBarType type) {
    RootObj->SetActive(true);
    // Undoes the larger scale that the demon town leaves on the shared title. It has to happen
    // before PlaceTitle, which multiplies the title's width by this scale.
    NameText->GetNode().SetLocalScale({1, 1, 1});
    const int index = static_cast<int>(type);
    // A value outside the table keeps the former title and counters and only lays them out again.
    if (index < 0 || index >= TOP_BAR_TYPE_COUNT) {
        PlaceTitle();
        return;
    }
    if (IsRoutineEvent(type)) {
        const int64_t cost = type == TopBarType::THANKS_GIVING_EVENT_PANEL_3
                                 ? GameVariables::ThanksgivingEventCostId()
                                 : GameVariables::ThanksgivingDrawEventCostId();
        NameText->SetText(GameVariables::ThanksgivingEventName());
        SetResValues({cost});
        return;
    }
    // The title comes first, since where it stands depends on its width.
    const Row& row = Rows()[index];
    if (row.title) {
        NameText->SetText(*row.title);
        if (type == TopBarType::DEMON_TOWN_PANEL) {
            NameText->GetNode().SetLocalScale({DEMON_TOWN_TITLE_SCALE, DEMON_TOWN_TITLE_SCALE, 1});
        }
    }
    SetResValues(row.ids);
}

void UITopBar::SetResValues(std::vector<int64_t> ids) {
    // Sorting comes before the cut to three counters, so of four ids the highest would be dropped.
    // An empty list hides all the counters.
    std::ranges::sort(ids);
    const std::array<UIResValue*, 3> counters = {ResValue1, ResValue2, ResValue3};
    for (size_t i = 0; i < counters.size(); ++i) {
        const bool isShown = i < ids.size();
        counters[i]->SetActive(isShown);
        if (isShown) {
            counters[i]->SetUI(ids[i]);
        }
    }
    PlaceTitle();
}

std::vector<Rect> UITopBar::CounterPlaces() const {
    std::vector<Rect> places;
    const float barLeft = RectTransform::Of(*RootObj).WorldRect().x;
    for (const UIResValue* counter : Counters()) {
        Rect place = RectTransform::Of(counter->GetNode()).WorldRect();
        // Places are taken relative to the bar's left edge because PlaceTitle compares them with
        // widths and offsets that start from 0 there.
        place.x -= barLeft;
        places.push_back(place);
    }
    return places;
}

std::vector<UIResValue*> UITopBar::Counters() const {
    std::vector<UIResValue*> shown;
    for (UIResValue* counter : {ResValue1.Get(), ResValue2.Get(), ResValue3.Get()}) {
        if (counter->GetNode().ActiveSelf()) {
            shown.push_back(counter);
        }
    }
    return shown;
}

void UITopBar::PutCountersOnTheRightFrom(size_t first) {
    LayoutGroup& row = *RootObj->GetComponent<LayoutGroup>();
    Insets padding = row.Padding();
    const std::vector<UIResValue*> counters = Counters();
    const bool splits = first < counters.size();
    if (splits) {
        // The gap goes in just before the first counter meant for the right, parting it and those
        // after it from the ones on the left.
        CounterGap->SetSiblingIndex(counters[first]->GetNode().SiblingIndex());
    } else {
        // PlaceTitle makes this call first, so by the time it splits the counters the gap stands
        // behind them. Taken from in front of a counter instead, the gap would lower that
        // counter's index as it moved.
        CounterGap->SetAsLastSibling();
    }
    CounterGap->SetActive(splits);
    // Only counters that stand at the right must keep clear of the window's buttons; otherwise the
    // row is padded alike on both sides.
    padding.right = splits ? RightRoom() : padding.left;
    row.SetPadding(padding);
}

void UITopBar::LateUpdate() {
    // Both tests compare with the last layout, not the last frame, so a slow drift still adds up
    // until it passes the tolerance.
    if (RootObj->ActiveSelf() &&
        (std::abs(RightRoom() - placedRightRoom) > ROOM_TOLERANCE || CountersResized())) {
        PlaceTitle();
    }
}

std::vector<float> UITopBar::CounterWidths() const {
    std::vector<float> widths;
    for (const UIResValue* counter : Counters()) {
        widths.push_back(RectTransform::Of(counter->GetNode()).Width());
    }
    return widths;
}

bool UITopBar::CountersResized() const {
    const std::vector<float> widths = CounterWidths();
    // A counter shown or hidden since the last layout counts as a change as well, whatever the
    // widths of the rest.
    return widths.size() != placedCounterWidths.size() ||
           !std::ranges::equal(widths, placedCounterWidths, [](float now, float placed) {
               return std::abs(now - placed) <= ROOM_TOLERANCE;
           });
}

void UITopBar::PlaceTitle() {
    placedCounterWidths = CounterWidths();
    auto* band = NameText->GetNode().Parent()->GetComponent<LayoutGroup>();
    if (!band) {
        return;
    }
    // Measured all on the left, where the counters stand unless the title needs their room.
    PutCountersOnTheRightFrom(Counters().size());
    const std::vector<Rect> places = CounterPlaces();
    const float barWidth = band->Rt().Width();
    // The preferred width leaves the node's scale out, so a title drawn at 1.5 would otherwise be
    // taken for a third narrower than it looks.
    const float titleWidth = NameText->PreferredWidth() * NameText->GetNode().LocalScale().x;
    const float titleStart = (barWidth - titleWidth) / 2;
    // Places run from left to right, so those that end clear of a centred title come first, and
    // their count is also the index of the first counter to move right.
    const auto onLeft = static_cast<size_t>(std::ranges::count_if(
        places, [titleStart](const Rect& place) { return place.XMax() + TITLE_GAP <= titleStart; }));
    const float leftEnd = onLeft > 0 ? places[onLeft - 1].XMax() : 0;
    const float rightWidth = onLeft < places.size() ? places.back().XMax() - places[onLeft].x : 0;
    const float rightRoom = RightRoom();
    placedRightRoom = rightRoom;
    const float rightStart = barWidth - rightRoom - rightWidth;
    // A centred title needs the same margin on both sides, so the wider side sets it. Take a bar
    // of 1000, a right room of 132, and counters at 20 to 170 and 190 to 340. For a title of 300,
    // centred from 350, only the first stays left; the second needs 150 before the right room, so
    // the margin is 132 + 150 + 20 = 302. That leaves 396, and the title fits.
    const float side = std::max({rightRoom, leftEnd + TITLE_GAP, barWidth - rightStart + TITLE_GAP});
    const bool fitsInMiddle = titleWidth <= barWidth - 2 * side;

    if (fitsInMiddle) {
        PutCountersOnTheRightFrom(onLeft);
        SetTitleStretch(*band, side, barWidth - side);
    } else {
        // The counters still stand on the left from the measuring above, so only the title moves.
        // In the same example a title of 400 exceeds 396 and is given the stretch from 360 to 868.
        const float countersEnd = places.empty() ? 0 : places.back().XMax();
        SetTitleStretch(*band, countersEnd + TITLE_GAP, barWidth - rightRoom);
    }
}

float UITopBar::RightRoom() {
    // Found once: the bar asks every frame while it is shown.
    if (!panelLayer) {
        const UICanvas* canvas = Node::FindComponent<UICanvas>();
        panelLayer = canvas ? canvas->GetNode().FindDescendant(PANEL_LAYER) : nullptr;
    }
    Node* header = panelLayer ? TopWindowHeader(*panelLayer) : nullptr;
    if (!header) {
        return CLOSE_BUTTON_ROOM;
    }
    const Rect row = RectTransform::Of(*header).WorldRect();
    // Starting at the row's right end means a header without active buttons asks for no extra
    // room, and the close button's width applies. Children that hold no Button are passed over.
    float leftmost = row.XMax();
    for (Node* child : header->ChildrenView()) {
        if (child->ActiveSelf() && child->GetComponentInChildren<Button>()) {
            leftmost = std::min(leftmost, RectTransform::Of(*child).WorldRect().x);
        }
    }
    // With the row ending at 1000, a leftmost button at 820 needs 180 + 12 = 192, while one at 900
    // needs 112 and the minimum of 132 stands.
    return std::max(CLOSE_BUTTON_ROOM, row.XMax() - leftmost + HEADER_BUTTON_GAP);
}

void UITopBar::SetTitleStretch(LayoutGroup& band, float from, float to) {
    // A larger title is drawn grown about its middle, so its box is laid out that much narrower.
    const float scale = NameText->GetNode().LocalScale().x;
    // For a stretch from 200 to 800 at scale 1.5 this is 600 * (1 - 1/1.5) / 2 = 100. The box then
    // runs from 300 to 700, and its 400 drawn 1.5 times as large about the middle fill the 600
    // again. At scale 1 it is 0.
    const float narrowing = (to - from) * (1 - 1 / scale) / 2;
    Insets padding = band.Padding();
    padding.left = from + narrowing;
    padding.right = band.Rt().Width() - to + narrowing;
    band.SetPadding(padding);
}

void UITopBar::Hide() {
    // The title's text is kept while hidden, so a later Show for a type without a title, such as
    // ADVENTURE_PANEL, brings back the one last set.
    RootObj->SetActive(false);
}

}  // namespace ember
