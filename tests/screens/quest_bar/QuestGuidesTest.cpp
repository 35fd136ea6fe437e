#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/hud/MainEntries.h"
#include "screens/quest_bar/QuestGuides.h"
#include "screens/tutorial/GuideControls.h"
#include "tables/types/QuestType.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class QuestGuidesTest : public UITest {
protected:
    /// The layout of the screen, made without starting it.
    static Node* Layout(std::string_view screen) {
        return Templates::Instantiate(screen, nullptr, Spawn::INACTIVE);
    }
};

// A guessed name of a screen or control would leave the quest's finger nowhere: each must be in its layout.
TEST_F(QuestGuidesTest, EveryTargetIsAControlOfItsRegisteredScreen) {
    for (const QuestGuide& guide : QuestGuides::All()) {
        SCOPED_TRACE(EnumName(guide.type));
        if (!guide.isOffered) {
            ASSERT_TRUE(QuestGuides::IsBuilt(guide)) << guide.screen;
        }
        Node* screen = Layout(guide.screen);
        ASSERT_NE(screen, nullptr) << guide.screen;
        EXPECT_NE(GuideControls::FindPathInLayout(*screen, guide.target), nullptr) << guide.target;

        if (!guide.scroll.empty()) {
            Node* view = Layout(MainEntries::TabView(guide.tab));
            ASSERT_NE(view, nullptr);
            EXPECT_NE(GuideControls::FindPathInLayout(*view, guide.scroll), nullptr) << guide.scroll;
        }
    }
}

TEST_F(QuestGuidesTest, AQuestWithoutAPlaceToGoHasNoGuide) {
    for (const QuestType type : {QuestType::LEVEL_UP, QuestType::KILL_MONSTER, QuestType::PLAY_TIME}) {
        EXPECT_EQ(QuestGuides::Of(type), nullptr) << EnumName(type);
    }
    EXPECT_NE(QuestGuides::Of(QuestType::GACHA_SKILL), nullptr);
}

// The equipment popup's crafting button waits for the crafting popup, and so does the finger that points at
// it.
TEST_F(QuestGuidesTest, TheCraftingQuestIsGuidedOnceItsButtonIsOffered) {
    const QuestGuide* guide = QuestGuides::Of(QuestType::CRAFTING_ITEM);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(QuestGuides::IsBuilt(*guide), CraftingScreens::HasCraftingPopup());
}

}  // namespace
}  // namespace ember
