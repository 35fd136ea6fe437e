/*
 * Opens the skill list popup over a small skill table and checks what it lists, its empty text and
 * its filter on equipped skills. The fixture readies the secured preferences and the shared tables
 * before any popup is pushed, then adds two attack skills that the user does not own yet.
 */
#include <functional>

#include "core/save/SecuredPrefs.h"
#include "player/UserInfoManager.h"
#include "player/rules/skills/SkillRules.h"
#include "screens/skills/UISkillListPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t SLASH = 8801;
constexpr int64_t CLEAVE = 8802;

class UISkillListPopupTest : public UITest {
protected:
    UISkillListPopupTest() {
        SecuredPrefs::Init();
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        PutRows(TableManager::SkillInfoTable(),
                {{.Id = SLASH, .Grade = 2, .SkillType = SkillType::ATTACK, .MaxLevel = 5},
                 {.Id = CLEAVE, .Grade = 1, .SkillType = SkillType::ATTACK, .MaxLevel = 5}});
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UISkillListPopupTest, OnlyOwnedSkillsAreListedAndTheFilterIsKept) {
    user.Skills().AddSkill(CLEAVE);
    PushPanel<UISkillListPopup>()->SetUI(1, {});
    Step();
    Shown("IncludeEquippedSkillObj");
    // Shown throws for a node that is not on show, so the throw itself is the check that the empty
    // text is hidden.
    EXPECT_THROW(Shown("EmptyText"), std::exception);

    Tap("IncludeEquippedSkillObj");
    // The choice is read from the class and not from this popup, so it does not hang on one
    // instance.
    EXPECT_TRUE(UISkillListPopup::IsExcludeEquippedSkill());
    EXPECT_THROW(Shown("IncludeEquippedSkillObj"), std::exception);
}

TEST_F(UISkillListPopupTest, WithoutSkillsTheListSaysSo) {
    PushPanel<UISkillListPopup>()->SetUI(1, {});
    Step();
    Shown("EmptyText");
}

TEST_F(UISkillListPopupTest, TheOpenListShowsWhatAFreshOpeningWouldAfterAnyChange) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a skill is learnt from a book that dropped", [&] { user.Skills().AddSkill(SLASH); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // CLEAVE is owned beforehand, so the change adds a second card to a filled list and does
        // not merely replace the empty text.
        user.Skills().AddSkill(CLEAVE);
        ExpectFollowsTheState(
            []() -> UIManagedPanel& {
                Ref<UISkillListPopup> popup = PushPanel<UISkillListPopup>();
                popup->SetUI(1, {});
                return *popup;
            },
            change.make);
    }
}

}  // namespace
}  // namespace ember
