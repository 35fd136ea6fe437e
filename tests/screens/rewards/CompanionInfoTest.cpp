/*
 * Asks for the info of a companion whose id is in no table, for seven mail types, and expects no
 * exception and an empty panel stack.
 */
#include "screens/rewards/RewardScreens.h"
#include "tables/types/MailType.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int UNKNOWN_ID = 987654;

class CompanionInfoTest : public UITest {};

TEST_F(CompanionInfoTest, ACompanionThatTheTablesDoNotKnowOpensNothing) {
    for (const MailType kind : {MailType::Soul, MailType::Wing, MailType::Ego, MailType::Carriage,
                                MailType::BeastDemon, MailType::Orb, MailType::SpecialAppearance}) {
        // A failure names its kind, since the loop shares both checks.
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_NO_THROW(RewardScreens::OpenCompanionInfo(kind, UNKNOWN_ID));
        EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    }
}

}  // namespace
}  // namespace ember
