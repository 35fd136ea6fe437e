/*
 * Hands the drag handlers of guild member rows pointer events built by hand, then checks how a row
 * looks while it floats and which member each row shows after the drop. The fixture fills three
 * rows with ids 100 to 102 under one list. Tests call OnBeginDrag, OnDrag and OnEndDrag in that
 * order, and the node named as hovered in the last event decides where the row counts as dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/guild/DragAndDrop.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "tests/screens/guild/GuildTest.h"

namespace ember {
namespace {

constexpr int MEMBERS = 3;
constexpr Vector2 REST{0, 0};
constexpr const char* SEEN = "2026-01-05T12:00:00Z";

/// Three rows of a defence order under one list, each showing one member.
class DragAndDropTest : public GuildTest {
protected:
    DragAndDropTest() {
        list = Node::Create("defence order", &UIPanelStackManager::Instance().GetNode());
        list->AddComponent<RectTransform>();
        for (int at = 0; at < MEMBERS; ++at) {
            ViewGuildMemberSlot* row =
                Templates::Instantiate<ViewGuildMemberSlot>("ViewGuildMemberSlot", list);
            row->Data = {{.characterId = 100 + at,
                          .lastUpdateTime = SEEN,
                          .characterNickname = "M" + std::to_string(at),
                          .stage = 10 + at}};
            DragAndDrop* drag = row->GetNode().GetOrAddComponent<DragAndDrop>();
            drag->UpdateSlotUI();
            rows.push_back(drag);
        }
    }

    // Reads the ids in the list's child order, not in the order of `rows`. A row that floats
    // during a drag is no child of the list, so its id is missing until the drag ends.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (const Node* child : list->ChildrenView()) {
            ids.push_back(child->GetComponent<ViewGuildMemberSlot>()->Data.characterId);
        }
        return ids;
    }

    static std::string NameOn(const DragAndDrop* row) {
        return row->GetNode().FindDescendant("_textUserName")->GetComponent<Text>()->GetText();
    }

    // A null row stands for a pointer over nothing, which leaves the hovered node null.
    static PointerEvent Over(const DragAndDrop* row, Vector2 delta = {}) {
        return {.delta = delta, .hovered = row ? &row->GetNode() : nullptr};
    }

    static const CanvasGroup& GroupOf(const DragAndDrop* row) {
        return *row->GetNode().GetComponent<CanvasGroup>();
    }

    static Vector2 PlaceOf(const DragAndDrop* row) {
        return row->GetNode().GetComponent<RectTransform>()->AnchoredPosition();
    }

    Node* list = nullptr;
    std::vector<DragAndDrop*> rows;
};

TEST_F(DragAndDropTest, ADraggedRowFloatsSeeThroughAboveTheListAndFollowsThePointer) {
    DragAndDrop* first = rows[0];
    first->OnBeginDrag(Over(rows[1]));
    first->OnDrag(Over(rows[1], {5, -40}));
    EXPECT_FALSE(first->GetNode().IsChildOf(list));
    EXPECT_FLOAT_EQ(GroupOf(first).Alpha(), 0.6f);
    EXPECT_FALSE(GroupOf(first).BlocksHits());
    EXPECT_EQ(PlaceOf(first), (Vector2{5, -40}));
}

TEST_F(DragAndDropTest, DroppingTheFirstRowOnTheThirdSwapsTheirMembersAndLeavesTheSecond) {
    DragAndDrop* first = rows[0];
    first->OnBeginDrag(Over(nullptr));
    first->OnDrag(Over(rows[2], {0, -300}));
    first->OnEndDrag(Over(rows[2]));
    EXPECT_EQ(ShownIds(), (std::vector<int>{102, 101, 100}));
    EXPECT_EQ(NameOn(rows[0]), "M2");
    EXPECT_EQ(NameOn(rows[2]), "M0");
    // The swap exchanges the members, not the nodes: the dragged node is back as child 0 and now
    // shows M2.
    EXPECT_EQ(list->Child(0), &first->GetNode());
    EXPECT_EQ(PlaceOf(first), REST);
    EXPECT_FLOAT_EQ(GroupOf(first).Alpha(), 1.0f);
    EXPECT_TRUE(GroupOf(first).BlocksHits());
}

TEST_F(DragAndDropTest, ARowDroppedOutsideTheOthersGoesBackToItsPlaceWithItsMember) {
    // The two targets are nothing at all and the dragged row itself. The second pass starts from
    // the state the first one left, so it also needs the row to have come home the first time.
    for (const DragAndDrop* target : std::vector<const DragAndDrop*>{nullptr, rows[1]}) {
        DragAndDrop* second = rows[1];
        second->OnBeginDrag(Over(nullptr));
        second->OnDrag(Over(nullptr, {30, 30}));
        second->OnEndDrag(Over(target));
        EXPECT_EQ(ShownIds(), (std::vector<int>{100, 101, 102}));
        EXPECT_EQ(list->Child(1), &second->GetNode());
        EXPECT_EQ(PlaceOf(second), REST);
    }
}

}  // namespace
}  // namespace ember
