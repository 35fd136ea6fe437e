#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "tests/tools/dev/AuditFixture.h"
#include "tools/dev/window/DatabaseToolWindow.h"
#include "tools/dev/window/UIDatabaseToolSlot.h"
#include "tools/drive/ScreenReport.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Enough players that the split load spans many steps.
constexpr size_t LONG_SPLIT_PLAYERS = 250;

class ToolWindowTest : public AuditFixture {
protected:
    ToolWindowTest() {
        window = Templates::Instantiate<DatabaseToolWindow>("DatabaseDataTool", nullptr, Spawn::ACTIVE);
        window->Attach(tool);
        Step();
    }

    /// The shown rows' captions and values, top first.
    static std::vector<std::string> ShownRows() {
        std::vector<std::pair<float, std::string>> rows;
        for (const UIDatabaseToolSlot* slot : Node::FindComponents<UIDatabaseToolSlot>()) {
            rows.emplace_back(-slot->GetNode().Position().y,
                              slot->DefaultText->PlainText() + " = " + slot->ValueText->PlainText());
        }
        std::ranges::sort(rows);
        std::vector<std::string> texts;
        for (auto& [top, text] : rows) {
            texts.push_back(std::move(text));
        }
        return texts;
    }

    Node& Named(std::string_view name) const { return *window->GetNode().FindDescendant(name); }
    std::string Status() const { return Named("statusText").GetComponent<Text>()->PlainText(); }
    bool IsProgressShown() const { return Named("progressBar").ActiveInHierarchy(); }
    void Type(std::string_view text) const {
        Named("UserNicknameField").GetComponent<TextInput>()->SetText(text);
    }

    /// A split export named "world" too long to load in one step.
    void WriteALongSplit() {
        for (size_t index = 0; index < LONG_SPLIT_PLAYERS; ++index) {
            const std::string key = "p" + std::to_string(index);
            AddPlayer(key, "P" + std::to_string(index));
        }
        WriteSplit("world");
    }

    void Click(const std::string& call) {
        window->OnOperationClick(call);
        Step();
    }

    DatabaseToolWindow* window = nullptr;
};

TEST_F(ToolWindowTest, TheListShowsTheAuditsRowsFromTheTop) {
    AddPlayer("ann", "Ann", [](PlayerRecords& player) { player.userStatInfo.Level = 7; });
    AddPlayer("bo", "Bo");
    WriteExport();

    Click("LoadDataAll");
    Click("OnOwnedItemIdBtnClick:114");
    EXPECT_THAT(ShownRows(), testing::IsEmpty()) << "nobody holds the item";

    Click("ShowGachaLevel");
    EXPECT_THAT(ShownRows(), ElementsAre(HasSubstr("0. Lv.7 Ann (ann)"), HasSubstr("1. Lv.1 Bo (bo)")));
    EXPECT_THAT(Status(), HasSubstr("ShowGachaLevel"));
}

TEST_F(ToolWindowTest, TheFieldNamesTheExportAndAFaultIsShownNotThrown) {
    Type("missing");
    Click("LoadDataAllFromFiles");
    Step();
    EXPECT_THAT(Status(), HasSubstr("LoadDataAllFromFiles failed"));
    EXPECT_FALSE(IsProgressShown());
    EXPECT_FALSE(tool.IsBusy());

    Click("NoSuchOperation");
    EXPECT_THAT(Status(), HasSubstr("NoSuchOperation failed"));
}

TEST_F(ToolWindowTest, TheBarFollowsALongLoadAndLeavesWithIt) {
    WriteALongSplit();
    Type("world");
    Click("LoadDataAllFromFiles");
    EXPECT_TRUE(IsProgressShown());
    EXPECT_THAT(Status(), HasSubstr("LoadDataAllFromFiles: running"));
    while (tool.IsBusy()) {
        Step();
    }
    Step();
    EXPECT_FALSE(IsProgressShown());
    EXPECT_EQ(tool.userDataList.size(), LONG_SPLIT_PLAYERS);
    EXPECT_THAT(Status(), HasSubstr("done"));
}

TEST_F(ToolWindowTest, AnExportLeavesTheListShowingTheToolsOwnRows) {
    AddPlayer("ann", "Ann");
    AddPlayer("bo", "Bo");
    WriteExport();
    Click("LoadDataAll");
    Click("ShowGachaLevel");
    ASSERT_EQ(ShownRows().size(), 2u);

    Click("ExportUserGoldDataList");
    EXPECT_EQ(ShownRows().size(), static_cast<size_t>(tool.OnGetItemCount())) << "nobody has gained gold";
}

TEST_F(ToolWindowTest, ASplitLoadWithoutAnExportsNameIsShownAsRefused) {
    Type("");
    Click("LoadDataAllFromFiles");
    Step();
    EXPECT_THAT(Status(), HasSubstr("LoadDataAllFromFiles failed"));
}

TEST_F(ToolWindowTest, TheStatusNamesTheLongLoadThatRunsNotAnAuditClickedDuringIt) {
    WriteALongSplit();
    Type("world");
    Click("LoadDataAllFromFiles");
    Click("ShowGachaLevel");
    EXPECT_THAT(Status(), testing::Not(HasSubstr("ShowGachaLevel: running")));
    EXPECT_THAT(Status(), HasSubstr("LoadDataAllFromFiles"));
    EXPECT_THAT(ShownRows(), testing::IsEmpty()) << "no audit over a half-loaded list";

    // Back from a demo, the window is a new one.
    auto* reopened = Templates::Instantiate<DatabaseToolWindow>("DatabaseDataTool", nullptr, Spawn::ACTIVE);
    reopened->Attach(tool);
    EXPECT_THAT(reopened->GetNode().FindDescendant("statusText")->GetComponent<Text>()->PlainText(),
                HasSubstr("LoadDataAllFromFiles: running"));
    reopened->GetNode().Destroy();
    while (tool.IsBusy()) {
        Step();
    }
    Step();
    EXPECT_THAT(Status(), HasSubstr("LoadDataAllFromFiles: done"));
}

TEST_F(ToolWindowTest, ARowsLongTextStaysInsideItsFrame) {
    AddPlayer("ann", "Ann", [](PlayerRecords& player) {
        player.activityLogGroupInfo.FirebaseErrorLogMap[TimeManager::ServerTimeTick()] =
            "Request failed: HTTP 503 Service Unavailable while saving the stat record after a retry";
    });
    WriteExport();
    Click("LoadDataAll");
    Click("OnRequestFirebaseError");
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
