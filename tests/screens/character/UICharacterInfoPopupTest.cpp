#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "screens/character/UICharacterInfoPopup.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// The stat book of the second grade, which raises HP.
constexpr int64_t HP_BOOK = 2;

class UICharacterInfoPopupTest : public UITest {
protected:
    UICharacterInfoPopupTest() { UseShippedTables(); }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UICharacterInfoPopupTest, AStatBookRowShowsTheLevelAndWhatItGives) {
    user->Records().statBookMap.Set(HP_BOOK, {.Id = HP_BOOK, .Level = 68});
    PushPanel<UICharacterInfoPopup>();
    Tap("tabStatBook");

    std::vector<const Node*> rows;
    for (UICharacterInfoPopupStatBookSlot* slot : Node::FindComponents<UICharacterInfoPopupStatBookSlot>()) {
        if (slot->GetNode().ActiveInHierarchy()) {
            rows.push_back(&slot->GetNode());
        }
    }
    ASSERT_EQ(rows.size(), 1);
    const Node& row = *rows.front();
    EXPECT_EQ(WordsOf("t2", &row), "68");
    // The stat has no book of another grade.
    EXPECT_FALSE(row.FindDescendant("g1")->ActiveInHierarchy());
    EXPECT_NE(WordsOf("DescText", &row), "");
    EXPECT_FALSE(Shown("IconImage", &row).GetComponent<Image>()->GetSprite().Name().empty());
}

}  // namespace
}  // namespace ember
