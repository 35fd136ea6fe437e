/*
 * Runs backend and client request classes against each other to check what a character owns
 * outside its save: mail, counted currency, nickname, language. State is put in place through
 * backend->Operate, which hands the test a Context on the backend's database, and is then mostly
 * checked through the requests a client would make, with Await unwrapping each asynchronous
 * answer. The two fixtures differ in their tables: the first publishes its own small currency
 * table and empties the mail boxes, the second keeps what BackendTest sets up. Time matters only
 * for mail expiry, where the test moves the wall clock itself.
 */
#include <gmock/gmock.h>

#include "backend/common/Currencies.h"
#include "backend/common/Mails.h"
#include "backend/common/Nicknames.h"
#include "engine/base/Clock.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/mail/VantelMail.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::FieldsAre;

// The two currencies differ in the published table by isSync: 20161 carries it and gets a balance
// on the server, 102 does not.
constexpr int GEM = 102;
constexpr int TICKET = 20161;

/// What the backend keeps of a character besides its save. It counts tickets, and leaves gems to the game.
class BackendBelongingsTest : public BackendTest {
protected:
    // The members below are initialised before this body runs, so both characters and their gifts
    // already exist when the mails are deleted.
    BackendBelongingsTest() {
        Publish("currencyData", R"([{"key": 102}, {"key": 20161, "isSync": true}])");
        // A new character finds gifts in its box; they go, so that each test counts the mails it sends.
        for (const TestPlayer* player : {&ann, &bob}) {
            backend->Operate([&](Context& context) {
                context.db.Run("DELETE FROM mails WHERE character = ?", {player->characterId});
            });
        }
    }

    // Puts a mail straight into the database and hands back its id, which the tests later pass to
    // the receive requests. The id is written from inside the callback, so this relies on Operate
    // having run it by the time it returns.
    int SendMail(const TestPlayer& player, const NewMail& mail) {
        int id = 0;
        backend->Operate([&](Context& context) { id = Mails::Send(context, player.characterId, mail); });
        return id;
    }

    AccountRequests Account() { return CloudOf(ann).Of<AccountRequests>(); }
    ServerDataWrapper ServerData() { return Await(Account().LoadServerDataAsync({})); }

    // Declaration order is sign-up order: ann first, then bob. The nickname tests depend on it,
    // because default names are numbered: Demon0002 is already taken, and a third player would be
    // next with Demon0003.
    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendBelongingsTest, AMailIsReceivedOnceByItsOwnerUntilItExpires) {
    // Receiving this mail must credit itemCount plus addedItemCount, 2 + 1 = 3 tickets, while the
    // received bundle still reports an itemCount of 2.
    const int tickets = SendMail(ann, {{.itemId = TICKET, .itemCount = 2, .addedItemCount = 1}});
    const int gems = SendMail(ann, {{.itemId = GEM, .itemCount = 50}, "Sorry for the wait"});
    const int expired = SendMail(ann, {.bundle = {.itemId = TICKET}, .lifetime = TimeSpan::FromHours(1)});
    const int foreign = SendMail(bob, {{.itemId = TICKET, .itemCount = 9}});

    const MailRequests box = CloudOf(ann).Of<MailRequests>();
    // Three of the four mails are ann's and none has expired yet; bob's is not listed. The first
    // argument caps the list, so 2 returns two of the three.
    EXPECT_EQ(Await(box.GetMailList(10, {}))->receivableMails.size(), 3u);
    EXPECT_EQ(Await(box.GetMailList(2, {}))->receivableMails.size(), 2u);

    // Two hours pass the one-hour lifetime of the expiring mail, while the other mails stay
    // receivable.
    WallClock().Advance(TimeSpan::FromHours(2));
    // A repeated, an expired and a foreign id are left out without failing the request: four ids
    // go in and one mail is received. The same answer also carries the mails still waiting, here
    // the one with gems.
    const auto answer = Await(box.ReceiveMailList({tickets, tickets, expired, foreign}, 10, {})).value();
    EXPECT_THAT(answer.receivedMailIds, ElementsAre(tickets));
    EXPECT_EQ(answer.receivedBundles.at(0).itemCount, 2);
    EXPECT_EQ(answer.receivableMails.at(0).id, gems);

    // The same box is reached through a second client class, so a mail received through one must
    // be gone from the other as well.
    const VantelMail& plainBox = VantelMail::Get(ann.accessToken, ServerKey::ko0, ann.characterId);
    EXPECT_EQ(Await(plainBox.GetMailListAsync({})).at(0).GetContent(), "Sorry for the wait");
    Await(plainBox.PostReceiveMailAsync(gems, {}));
    EXPECT_TRUE(Await(plainBox.GetMailListAsync({})).empty());

    // The 50 gems were received too, yet only the tickets show up here, because an untracked
    // currency gets no balance on the server.
    EXPECT_THAT(ServerData().currency.list, ElementsAre(FieldsAre(TICKET, 3)));
}

TEST_F(BackendBelongingsTest, OnlyATrackedCurrencyIsSpentAndItCanRunOut) {
    const auto consume = [&](int itemId, int amount) {
        return Await(CloudOf(ann).Of<CurrencyRequests>().ItemConsume(itemId, amount, -1, false, "test", {}));
    };
    backend->Operate([&](Context& context) { Currencies::Add(context, ann.characterId, TICKET, 5); });

    EXPECT_FALSE(consume(GEM, 1000).IsSuccess()) << "the server holds no balance of it";
    EXPECT_TRUE(consume(TICKET, 3).IsSuccess());

    // 5 - 3 leaves 2, so a second 3 cannot be paid. The refusal must name the currency that ran
    // out and take nothing, which is why the balance below is still 2 and not 0 or -1.
    const ResponseBase refused = consume(TICKET, 3);
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_TRUE(refused.isCustomException);
    EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
    EXPECT_EQ(refused.currencyKey, TICKET);
    EXPECT_THAT(ServerData().currency.list, ElementsAre(FieldsAre(TICKET, 2)));
}

TEST_F(BackendBelongingsTest, ARefusedNicknameIsNoServerErrorAndCostsNothing) {
    int serverErrors = 0;
    Req::OnServerError().Subscribe([&](int) { ++serverErrors; });

    // One name for each ground of refusal: taken except for letter case, too short at 1 character,
    // too long at 13 where 12 is the limit, containing a space, containing markup characters.
    for (const char* name : {"demon0002", "A", "ThirteenChars", "two words", "<b>x</b>"}) {
        EXPECT_FALSE(Await(Account().CheckNickname(name, {})).IsSuccess()) << name;
        EXPECT_FALSE(Await(Account().ChangeNickname(name, {})).IsSuccess()) << name;
    }
    // A refusal comes back in the answer itself; the server error event must stay silent through
    // all ten calls.
    EXPECT_EQ(serverErrors, 0);
    EXPECT_EQ(ServerData().freeNicknameChangeCount, 0);
}

TEST_F(BackendBelongingsTest, TheFirstNameAndOneChangeAreFree) {
    // Here error being true means the name was refused. A taken name does not use up the first
    // naming, so Ann still succeeds; after that this request refuses a further name, and changes
    // go through ChangeNickname.
    EXPECT_TRUE(Await(Account().RequestPutNickname("Demon0002", {})).error);
    EXPECT_FALSE(Await(Account().RequestPutNickname("Ann", {})).error);
    EXPECT_TRUE(Await(Account().RequestPutNickname("Anna", {})).error);

    EXPECT_TRUE(Await(Account().ChangeNickname("악마", {})).IsSuccess());
    // The free change went to the previous line and ann holds no tickets, so this one fails for
    // lack of the ticket and the name stays as it was.
    EXPECT_EQ(Await(Account().ChangeNickname("Demon0003", {})).currencyKey, TICKET);
    EXPECT_EQ(Await(Account().RequestGetNickname({})), "악마");

    backend->Operate([&](Context& context) { Currencies::Add(context, ann.characterId, TICKET, 1); });
    EXPECT_TRUE(Await(Account().ChangeNickname("Demon0003", {})).IsSuccess());

    // The name that the next character would have got is taken.
    const TestPlayer third = SignUp("third");
    EXPECT_EQ(Await(CloudOf(third).Of<AccountRequests>().RequestGetNickname({})), "Demon0004");
}

/// Players' ids count on past those that a given name spells out in full, and the name still fits.
TEST_F(BackendBelongingsTest, ACharacterWhoseIdIsLongerThanANameHoldsGetsANameThatFits) {
    // Spelled out in full, the next id would give "Demon" plus 10000001, which is 5 + 8 = 13
    // characters, one more than a name may hold.
    constexpr int LONG_ID = 10'000'000;
    constexpr size_t MAX_NAME_LENGTH = 12;
    backend->Operate([&](Context& context) {
        const int account =
            context.db.One("INSERT INTO accounts (uuid) VALUES ('long') RETURNING id").Int("id");
        // Inserting a character with an explicit high id makes the next sign-up continue from
        // there, without creating millions of rows.
        context.db.Run(
            "INSERT INTO characters (id, account, start_version, created, updated) VALUES (?, ?, '1', ?, ?)",
            {LONG_ID, account, context.now, context.now});
    });
    const TestPlayer late = SignUp("late");
    // An assertion that stops the test, since the name checks below prove nothing unless the id
    // really is past the limit.
    ASSERT_EQ(late.characterId, LONG_ID + 1);
    std::string name;
    backend->Operate([&](Context& context) { name = Nicknames::Of(context, late.characterId).name; });
    EXPECT_TRUE(name.starts_with("Demon")) << name;
    EXPECT_LE(name.size(), MAX_NAME_LENGTH) << name;
}

TEST_F(BackendBelongingsTest, TakesTheLanguageAndTheDeviceIds) {
    EXPECT_TRUE(Await(Account().SyncDevice("instance", "ad", "set", "", "", {})).IsSuccess());
    EXPECT_TRUE(Await(Account().RegisterFcmToken("push", 9, "korean", {})).IsSuccess());
    EXPECT_EQ(Await(Account().RequestUpdateLanguage("korean", {})).successCode, 0);

    // The language is read back from the character list after a fresh login, which shows that it
    // was stored with the character and not just accepted.
    LogIn("ann");
    EXPECT_EQ(Await(VantelLogin::Get().GetCharacterListAsync(ServerKey::ko0)).at(0).language, "korean");
}

/// The tables as the game ships them: the ticket reaches a player only by mail, so the backend counts it.
class ShippedCurrenciesTest : public BackendTest {};

TEST_F(ShippedCurrenciesTest, APaidNameChangeIsRefusedUntilTheTicketArrives) {
    const TestPlayer ann = SignUp("ann");
    const AccountRequests account = CloudOf(ann).Of<AccountRequests>();
    // This uses up the one free change, so each later change in this test has to be paid with a
    // ticket.
    EXPECT_TRUE(Await(account.ChangeNickname("Annwyn", {})).IsSuccess());

    // Asking twice shows that a refusal leaves nothing behind: the second attempt gets the same
    // answer as the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ResponseBase refused = Await(account.ChangeNickname("Annabel", {}));
        EXPECT_EQ(refused.customErrorCode, ResponseBase::LACK_OF_CURRENCY);
        EXPECT_EQ(refused.currencyKey, TICKET);
    }
    EXPECT_EQ(Await(account.RequestGetNickname({})), "Annwyn");

    backend->Operate([&](Context& context) {
        Mails::Send(context, ann.characterId, {.bundle = {.itemId = TICKET, .itemCount = 1}});
    });
    const MailRequests box = CloudOf(ann).Of<MailRequests>();
    // This fixture does not empty the box, so gifts may lie beside the ticket. The test therefore
    // receives whatever is listed instead of one known id.
    std::vector<int> ids;
    const auto list = Await(box.GetMailList(10, {}));
    for (const auto& mail : list->receivableMails) {
        ids.push_back(mail.id);
    }
    Await(box.ReceiveMailList(ids, 10, {}));
    // The single ticket pays for exactly one change. That the next one is refused shows that it
    // was spent, and that nothing else in the box added tickets.
    EXPECT_TRUE(Await(account.ChangeNickname("Annabel", {})).IsSuccess());
    EXPECT_FALSE(Await(account.ChangeNickname("Annika", {})).IsSuccess());
}

}  // namespace
}  // namespace ember::backend
