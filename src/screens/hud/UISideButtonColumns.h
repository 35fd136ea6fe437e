#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/widgets/LayoutGroup.h"

namespace ember {

class RectTransform;
class UIReddot;

/// The side buttons beside the fight: top to bottom, and on into a further column where the room beside the
/// fight ends. So the one column of the empty tab turns into a few short ones over a tab's view, and the
/// buttons keep clear of the skill list below them. Each column is as wide as its widest button, so a wide
/// one, as the stage buttons' repeat-play block, leaves the others narrow.
///
/// With a most number of columns, the buttons that would run past them fold into a drawer beside the group,
/// and a toggle at the group's end opens and closes it: so many buttons over a tab leave the fighters in
/// view, and each stays a tap or two away. A pinned button, the player's main way on, never folds: the
/// others fill the columns that it leaves.
///
/// With a floor, as the fighters' heads, the columns after the first end above it: the first stands at the
/// screen's edge beside the fighters, the others would stand over them. A button that finds no room there
/// folds as one past the most columns does.
///
/// A button that comes or goes while the room stays moves no other, so that a tap lands where the player
/// aimed: one that goes leaves its place empty for its return, and one that comes anew takes the end, or the
/// drawer. The columns are laid out in their order again when the room changes. A group that folds holds the
/// places so. One that does not, as the stage buttons, may be asked to hold them: then each button has its
/// own place in their order from the start, which a hidden one keeps at the size it would show at.
class UISideButtonColumns : public LayoutGroup {
public:
    void Bind(Bindings& b) override;
    /// Bounds the columns by another rectangle from now on, as where the group moves elsewhere.
    void SetRoom(RectTransform* room);
    /// Opens the drawer of the folded buttons, or closes it.
    void ToggleDrawer();
    bool IsDrawerOpen() const { return isDrawerOpen; }
    /// In a fight whose camera draws back for its boss, the floor sinks for a while: while held, the buttons
    /// keep the room that they were laid out for, so that none moves under a finger. A floor that rises moves
    /// them at once, off the heads, and so does a change of the room. Otherwise they follow the floor.
    void HoldTheRoom(bool isHeld);

protected:
    float ContentWidth(const Items& items) const override;
    float ContentHeight(const Items& items, float width) const override;
    void ArrangeContent(const Items& items, const Rect& area) const override;

private:
    void OnStart() override;
    void OnDisable() override;
    void Update() override;
    /// Has the groups of buttons among these flow by the same room.
    void LendRoomToNestedGroups();
    bool Folds() const { return maxColumns > 0 && Drawer && Toggle; }
    bool HoldsPlaces() const { return holdsPlaces || Folds(); }
    /// Takes the buttons' order, that they keep wherever they go, and wires the toggle.
    void PrepareSorting();
    /// Keeps the shown buttons in their places, as many as the columns hold with the toggle after them where
    /// buttons fold, and puts the others into the drawer, in their order.
    void SortButtons();
    /// The toggle of a closed drawer carries the red dot of a folded button, which is out of sight there.
    void ShowFoldedRedDot();
    /// The dots of the buttons shown in the drawer, whose own node may be hidden or not.
    std::vector<Ref<UIReddot>> FoldedRedDots() const;
    /// Has the dots that the toggle no longer carries follow their own node again.
    void ReleaseFoldedRedDots(const std::vector<Ref<UIReddot>>& kept);
    /// The shown buttons that stay in the group: the pinned one, and the others first to last while the
    /// columns hold them.
    std::vector<Node*> KeptButtons(const std::vector<Node*>& shown) const;
    /// The columns that the buttons take; none fit where one of them reaches the floor.
    size_t ColumnCountOf(const std::vector<Node*>& buttons) const;
    size_t ColumnCountOf(const std::vector<Vector2>& sizes) const;

    /// A place in the group: a button, or the empty place that one left, with its size.
    struct Place {
        Node* button = nullptr;
        Vector2 size;
        /// For an empty place: the button that left it, which alone takes it back.
        const Node* leftBy = nullptr;
    };
    struct FoldInputs;
    /// Where nothing folds: each button in its order, and an empty place of its size for each hidden one.
    std::vector<Place> FixedPlaces(const FoldInputs& inputs) const;
    /// The places after a button came or went, where every other keeps its own; absent where that cannot
    /// be, as when a kept button changed its size or a pinned one finds no room.
    std::optional<std::vector<Place>> HeldPlaces(const std::vector<Node*>& shown,
                                                 const FoldInputs& inputs) const;
    /// The places with the new buttons at the end while they fit, with the toggle's room or without; absent
    /// where a pinned button, or without the toggle any, finds no room.
    std::optional<std::vector<Place>> Appended(std::vector<Place> held, const std::vector<Node*>& newcomers,
                                               const FoldInputs& inputs, bool withToggle) const;
    /// Puts the places into the group, the shown buttons that they lack into the drawer, and the toggle
    /// after the places when it is needed.
    void Settle(const std::vector<Place>& settled, const std::vector<Node*>& shown);
    Node& HoleAt(size_t index, Vector2 size);
    static Vector2 SizeIn(const FoldInputs& inputs, const Node* button);

    /// The buttons of one column, top to bottom, and its width: that of its widest button.
    struct Column {
        std::vector<float> heights;
        float width = 0;
        /// A column after the first whose buttons reach below the floor.
        bool reachesFloor = false;
    };

    std::vector<Column> Columns(const Items& items) const;
    std::vector<Column> Columns(const std::vector<Vector2>& sizes) const;
    float WidthOf(const std::vector<Column>& columns) const;
    /// The height that the room leaves inside its padding, as it was last laid out.
    float RoomHeight() const;
    /// The height that the columns after the first have: down to the floor, within the room, as the buttons
    /// were laid out for it.
    float LaterRoomHeight() const;
    /// The same as the floor stands now.
    float LiveLaterRoomHeight() const;
    /// While held, keeps the room that the buttons were laid out for while the floor only sinks, and follows
    /// the floor while the cover shows.
    void HoldLaterRoom();

    /// The rectangle whose height bounds the columns; without one, they make a single column.
    Ref<RectTransform> Room;
    /// What the columns after the first keep above; without one, they go as low as the first.
    Ref<RectTransform> Floor;
    float gap = 0;
    /// The most columns that the group takes; 0 for no bound.
    int maxColumns = 0;
    Ref<Node> Drawer;
    /// What opens and closes with the drawer, where the drawer lies inside it (a row that scrolls when the
    /// folded buttons outgrow the room beside the fight); the drawer itself without one.
    Ref<Node> DrawerView;
    Ref<Node> Toggle;
    /// What the open drawer stands in place of, hidden while it is open; none for nothing.
    Ref<Node> Covered;
    /// While it shows, as a stage start's black cover, none sees the buttons move: they follow the floor, and
    /// hold the room that it leaves them as the cover goes.
    Ref<Node> Cover;
    Ref<Node> Pinned;
    /// The buttons keep their places as others come and go, also without a drawer.
    bool holdsPlaces = false;
    std::vector<Ref<Node>> foldOrder;
    /// What the buttons were last sorted by: each shown one and the toggle with its preferred size, and the
    /// room. Sorting them takes a trial of the columns for each button, which most frames would repeat.
    struct FoldInputs {
        std::vector<std::pair<Node*, Vector2>> buttons;
        float room = 0;
        float laterRoom = 0;
        bool operator==(const FoldInputs&) const = default;
    };
    /// The shown buttons in their order, and the toggle last, each with its preferred size, and the room.
    FoldInputs ShownInputs() const;
    std::optional<FoldInputs> lastFold;
    /// What stands in the group, in its order, as last settled; the toggle aside.
    std::vector<Place> places;
    /// The empty places, kept for the next that a button leaves.
    std::vector<Ref<Node>> holes;
    bool isDrawerOpen = false;
    /// The dots that the toggle carries, kept up to date while the drawer hides them.
    std::vector<Ref<UIReddot>> foldedDots;
    /// The room above the floor that the buttons were last laid out for, and the room that held it then.
    std::optional<float> heldLaterRoom;
    bool isRoomHeld = false;
    float heldForRoom = 0;
    /// The rooms' heights and the number of columns when the width was last measured.
    mutable float measuredRoomHeight = 0;
    mutable float measuredLaterRoomHeight = 0;
    mutable size_t measuredColumnCount = 0;
    /// The columns last arranged are not those that the group's width was measured for.
    mutable bool isWidthStale = false;
};

}  // namespace ember
