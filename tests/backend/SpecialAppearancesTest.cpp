/*
 * Follows a special look from the mail that carries it to the upgrade that uses up its copies. The
 * test sends the mail from inside the backend, then acts as the client: it lists the mails,
 * receives the one sent, upgrades the look and reads the list back. The published level 0 row asks
 * for two copies, and the mail brings three.
 */
#include <gmock/gmock.h>

#include "backend/common/Mails.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRequests.h"
#include "tables/types/MailType.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int LOOK = 101;

/// Special looks come in mails, and their copies raise their levels.
class BackendSpecialAppearancesTest : public BackendTest {
protected:
    BackendSpecialAppearancesTest() {
        Publish("specialAppearanceData", R"([{"id": 101, "isSpecialAppearance": true}])");
        Publish("specialAppearanceUpgradeData",
                R"([{"id": 1, "appearanceId": 101, "level": 0, "upgradeCount": 2},
                                                   {"id": 2, "appearanceId": 101, "level": 1}])");
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendSpecialAppearancesTest, AMailedLookIsHeldAndItsCopiesRaiseItOnce) {
    backend->Operate([&](Context& context) {
        // Empties the mailbox first, so that the only mail listed, and so the one at index 0, is
        // the look sent below.
        context.db.Run("DELETE FROM mails WHERE character = ?", {ann.characterId});
        Mails::Send(
            context, ann.characterId,
            {{.itemId = LOOK, .mailType = static_cast<int>(MailType::SpecialAppearance), .itemCount = 3}});
    });
    const MailRequests box = CloudOf(ann).Of<MailRequests>();
    const int mailId = Await(box.GetMailList(10, {}))->receivableMails.at(0).id;
    Await(box.ReceiveMailList({mailId}, 10, {}));

    const SpecialAppearanceRequests looks = CloudOf(ann).Of<SpecialAppearanceRequests>();
    EXPECT_TRUE(Await(looks.UpgradeSpecialAppearance(LOOK, 0, {})).IsSuccess());
    // The look is at level 1 by now, so a request that still names level 0 is refused and takes no
    // copies.
    EXPECT_FALSE(Await(looks.UpgradeSpecialAppearance(LOOK, 0, {})).IsSuccess());
    EXPECT_FALSE(Await(looks.UpgradeSpecialAppearance(LOOK, 1, {})).IsSuccess());
    // Three copies less the two spent leave one, at level 1; the two refused upgrades changed
    // neither.
    EXPECT_THAT(Await(looks.GetSpecialAppearanceList({})).specialAppearances,
                ElementsAre(FieldsAre(LOOK, 1, 1)));
}

}  // namespace
}  // namespace ember::backend
