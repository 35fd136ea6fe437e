/*
 * Checks the popups that ask where to share an arena result or record. The first test drives the
 * setters of ViewChatSelectPopUp and clicks its buttons to see which action runs. The second shows
 * each of the two choosers in turn, changes the player's guild in the session and expects the
 * guild button's label to follow after a noted state change and a step.
 */
#include <gtest/gtest.h>

#include "core/states/StateChanges.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/arena/UIpvpSharingPopup.h"
#include "session/QXVantelManager.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

struct ViewChatSelectPopUpTest : UITest {
    ViewChatSelectPopUpTest() {
        LoadShippedTexts();
        chooser = Templates::RootComponent<ViewChatSelectPopUp>(Show("<ViewChatSelectPopUp/>"));
    }

    Button& ButtonOf(std::string_view name) const {
        // Neither lookup is checked, so the name must be that of a node with a Button.
        return *chooser->GetNode().FindDescendant(name)->GetComponent<Button>();
    }

    ViewChatSelectPopUp* chooser = nullptr;
};

/// Each setter replaces what the button did before; an empty action leaves it doing nothing.
TEST_F(ViewChatSelectPopUpTest, EachChoiceTakesOnlyItsNewActionAndAnEmptyOneLeavesNone) {
    using Setter = ViewChatSelectPopUp& (ViewChatSelectPopUp::*)(std::function<void()>);
    // Pointers to the setters let one loop put all three buttons through the same steps.
    const struct {
        const char* button;
        Setter setter;
    } choices[] = {{"_buttonGuild", &ViewChatSelectPopUp::SetOnClickGuild},
                   {"_buttonServer", &ViewChatSelectPopUp::SetOnClickServer},
                   {"_buttonClose", &ViewChatSelectPopUp::SetOnClickClose}};
    for (const auto& choice : choices) {
        int first = 0;
        int second = 0;
        (chooser->*choice.setter)([&first] { ++first; });
        (chooser->*choice.setter)([&second] { ++second; });
        // One click after two bindings: a setter that added its action would leave first at 1.
        ButtonOf(choice.button).clicked.Emit();
        EXPECT_EQ(first, 0) << choice.button;
        EXPECT_EQ(second, 1) << choice.button;

        (chooser->*choice.setter)({});
        // The button must end with no subscriber at all, since calling an empty std::function
        // throws.
        EXPECT_FALSE(ButtonOf(choice.button).clicked.HasSubscribers()) << choice.button;
    }
}

/// The guild's choice of either chooser, a record row's or a result's, greys as the player leaves the guild
/// while it shows, and lights as the player joins one.
TEST_F(ViewChatSelectPopUpTest, TheGuildsChoiceOfEitherChooserFollowsTheGuildWhileShown) {
    Ref<QXVantelManager> session = Make<QXVantelManager>();
    for (const char* chooser : {"ViewChatSelectPopUp", "UIpvpSharingPopup"}) {
        SCOPED_TRACE(chooser);
        // Starting without a guild makes the loop below cover both directions: joining guild 7,
        // then leaving it.
        session->SetGuildId(0);
        Node* shown = Show(std::string("<") + chooser + R"( active="true"/>)");
        Text& label = *shown->FindDescendant("_buttonGuild")->FindDescendant("label")->GetComponent<Text>();
        // The label is filled by hand with the text for no guild, so a match after the change has
        // to come from the chooser updating it.
        label.SetText(ArenaSharing::GuildLabel());
        Step();
        for (const int guild : {7, 0}) {
            session->SetGuildId(guild);
            StateChanges::Note();
            Step();
            EXPECT_EQ(label.GetText(), ArenaSharing::GuildLabel()) << "in guild " << guild;
        }
    }
}

}  // namespace
}  // namespace ember
