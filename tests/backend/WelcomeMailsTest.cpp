/*
 * Signs a player up against the test backend and reads the new mailbox, which must hold exactly
 * two mails, the gold first and the blue gems second.
 */
#include "sdk/cloud/mail/MailRequests.h"
#include "tables/GameVariables.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

class WelcomeMailsTest : public BackendTest {};

TEST_F(WelcomeMailsTest, ANewCharacterFindsItsGiftsInTheMailbox) {
    const TestPlayer cid = SignUp("cid");
    const auto mails = Await(CloudOf(cid).Of<vantel::MailRequests>().GetMailList(10, {}))->receivableMails;
    // Ends the test here on a wrong count, before the indexes below.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].clientMailForm.bundle.itemId, GameVariables::GoldItemId);
    EXPECT_EQ(mails[1].clientMailForm.bundle.itemId, GameVariables::BlueGemItemId);
}

}  // namespace
}  // namespace ember::backend
