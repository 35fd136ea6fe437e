/*
 * Follows mails from the listing to the receive requests, and checks that a refused receive
 * reaches the caller as an exception.
 */
#include <gmock/gmock.h>

#include "sdk/cloud/Reply.h"
#include "sdk/localization/LocalizedMessageCache.h"
#include "sdk/mail/VantelMail.h"
#include "tests/support/CloudTest.h"

namespace ember::vantel {
namespace {

class VantelMailTest : public CloudTest {
protected:
    VantelMail& box = VantelMail::Get(ACCESS_TOKEN, ServerKey::ko0, CHARACTER_ID);
};

TEST_F(VantelMailTest, ListsAndReceivesWithItsFirstToken) {
    // Get hands back the existing box and ignores the new arguments, so the paths below keep
    // character 7 and not 9.
    EXPECT_EQ(&VantelMail::Get("other", ServerKey::None, 9), &box);
    LocalizedMessageCache::TryAdd(LocalizedMessageKey{40}, "A gift");
    // The second mail has no mailForm but must survive parsing, as its id is expected in the
    // batch.
    network->Answer("/receivable/list", R"({"mails":[
        {"id":3,"mailForm":{"tag":"Enjoy","bundle":{"localizedMessage":{"lmk":40}}}},{"id":1}]})");

    const std::vector<Mail> mails = Await(box.GetMailListAsync({}));
    ExpectLastSent("GET /character/7/mail/receivable/list");
    EXPECT_EQ(mails.at(0).GetTitle(), "A gift");
    EXPECT_EQ(mails.at(0).GetContent(), "Enjoy");

    const std::string receive = "POST /character/7/mail/receive/list";
    ExpectSent(box.PostReceiveMailAsync(8, {}), receive, R"({"mailIds":[8]})");
    ExpectSent(box.PostReceiveMailBatchAsync(mails, {}), receive, R"({"mailIds":[3,1]})");

    // An empty batch succeeds without a request, leaving three sent: the list, the single receive
    // and the batch.
    EXPECT_TRUE(box.PostReceiveMailBatchAsync({}, {}).IsSucceeded());
    EXPECT_THAT(network->Sent(), testing::SizeIs(3));
}

TEST_F(VantelMailTest, ARefusedReceiveIsAnError) {
    network->Answer(GAME_URL, "{}", 500);
    EXPECT_THROW(Await(box.PostReceiveMailAsync(8, {})), RefusalError);
}

}  // namespace
}  // namespace ember::vantel
