/*
 * Keeps mail as rows of one table and serves them through two pairs of routes, which show the same
 * rows as different records. Send writes a row with its bundle as JSON, the list routes read back
 * what has not expired, and the receive routes delete rows one by one, announcing the reward of
 * each. No flag marks a mail as received: that its row is gone is what keeps it from being
 * received twice. Expiry is tested in the queries, so a row past its time is neither listed nor
 * received here.
 */
#include "backend/common/Mails.h"

#include "backend/common/Rewards.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/mail/MailRecords.h"
#include "sdk/mail/VantelMailRecords.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// The title of a mail that comes with no words of its own.
constexpr TextId DELIVERY_TITLE_TEXT{908606};
// The plain list route has no body that could carry a limit, so it passes this one, which also
// meets the check in `Receivable`.
constexpr int ALL_MAILS = std::numeric_limits<int>::max();

/// The game takes at most what its box lists, ten at a time. A list far longer would only hold up the others.
constexpr size_t MAX_MAILS_PER_CALL = 1000;

const Schema SCHEMA{"mails", {R"(
    CREATE TABLE mails (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        character INTEGER NOT NULL REFERENCES characters,
        bundle TEXT NOT NULL,
        tag TEXT NOT NULL,
        created INTEGER NOT NULL,
        expires INTEGER NOT NULL
    ) STRICT
)"}};

struct ListBody {
    int mailAmount = 0;

    void Describe(Fields& f) { f.Required("mailAmount", mailAmount); }
};

// Here `mailAmount` limits the list sent back after receiving, not how many of `mailIds` are
// received.
struct ReceiveBody : ListBody {
    std::vector<int> mailIds;

    void Describe(Fields& f) {
        ListBody::Describe(f);
        f.Required("mailIds", mailIds);
    }
};

// One id serves as both the mail's and its form's, and the creation time also fills the start and
// update times. It reads every column but the AUTOINCREMENT order, so a query that feeds it has to
// select them all.
MailUnitDto MailOf(const Row& row) {
    const int id = row.Int("id");
    const std::string created = row.IsoTime("created");
    return {
        .id = id,
        .clientMailFormId = id,
        .characterId = row.Int("character"),
        .startedTime = created,
        .expiredTime = row.IsoTime("expires"),
        .createdTime = created,
        .updatedTime = created,
        .clientMailForm = {id, Json::Parse<MailBundleDto>(row.Text("bundle")), row.Text("tag"), created,
                           created},
    };
}

// Both receive routes call this before they delete anything, so a call with 1001 ids is refused
// whole, while 1000 pass.
void RequireFewMails(const std::vector<int>& ids) {
    Require(ids.size() <= MAX_MAILS_PER_CALL, "The list of mails is too long");
}

/// Oldest first.
std::vector<MailUnitDto> Receivable(Call& call, int limit) {
    // SQLite takes a negative LIMIT as no limit at all, so -1 would list the whole box. Zero is
    // allowed and gives an empty list.
    Require(limit >= 0, "The number of mails is negative");

    // Ids only grow under AUTOINCREMENT, so their order is the order of sending. A mail whose
    // expiry equals the present moment is already out.
    const std::vector<Row> rows =
        call.db.Rows("SELECT * FROM mails WHERE character = ? AND expires > ? ORDER BY id LIMIT ?",
                     {call.characterId, call.now, limit});
    std::vector<MailUnitDto> mails;
    std::ranges::transform(rows, std::back_inserter(mails), MailOf);
    return mails;
}

/// Absent when the character has no such mail, or no longer.
std::optional<MailBundleDto> Receive(Call& call, int mailId) {
    // One statement tests the owner and the expiry, removes the row and returns it, so no gap lies
    // between finding a mail and taking it. The bundle can be read only from the returned row,
    // since the table no longer has it.
    const std::optional<Row> row =
        call.db.First("DELETE FROM mails WHERE id = ? AND character = ? AND expires > ? RETURNING *",
                      {mailId, call.characterId, call.now});
    if (!row) {
        return std::nullopt;
    }

    const MailBundleDto bundle = MailOf(*row).clientMailForm.bundle;
    Announce(call, RewardGranted{call.characterId, bundle});
    return bundle;
}

ResponseMailUnitListDto ListMails(Call& call, const ListBody& body) {
    return {.receivableMails = Receivable(call, body.mailAmount)};
}

ResponseReceiveMailUnitListDto ReceiveMails(Call& call, const ReceiveBody& body) {
    RequireFewMails(body.mailIds);
    ResponseReceiveMailUnitListDto answer;
    // Ids that are repeated, expired or another character's are skipped without an error, and the
    // two answer lists stay in step. For ids 5, 5, 9 with 9 expired, the answer holds the id 5 and
    // one bundle.
    for (const int id : body.mailIds) {
        if (const std::optional<MailBundleDto> bundle = Receive(call, id)) {
            answer.receivedMailIds.push_back(id);
            answer.receivedBundles.push_back(*bundle);
        }
    }
    // Read after the deletions, so that the list leaves out what was just received.
    answer.receivableMails = Receivable(call, body.mailAmount);
    return answer;
}

// The SDK's own mail client sees the same box through smaller records.

Mail PlainMailOf(const MailUnitDto& mail) {
    const MailFormDto& form = mail.clientMailForm;
    const LocalizedMessage title{.lmk = static_cast<LocalizedMessageKey>(form.bundle.messageLmk.value)};
    return {
        .id = mail.id,
        .mailFormId = form.id,
        .characterId = mail.characterId,
        .expiredTime = mail.expiredTime,
        .createdTime = mail.createdTime,
        .updatedTime = mail.updatedTime,
        .mailForm = {form.id, {title}, form.tag, form.createdTime, form.updatedTime},
    };
}

ResponseGetMailList ListPlainMails(Call& call) {
    ResponseGetMailList answer;
    std::ranges::transform(Receivable(call, ALL_MAILS), std::back_inserter(answer.mails), PlainMailOf);
    return answer;
}

ResponseBase ReceivePlainMails(Call& call, const RequestPostMail& body) {
    RequireFewMails(body.mailIds);
    for (const int id : body.mailIds) {
        // The result is dropped because this reply names no mails; an id that finds nothing passes
        // unnoticed.
        Receive(call, id);
    }
    return {};
}

const Route ROUTES[] = {
    {POST, "/character/{character}/client-mail/receivable/list", Access::OwnCharacter, ListMails},
    {POST, "/character/{character}/client-mail/receive/list/v3", Access::OwnCharacter, ReceiveMails},
    {GET, "/character/{character}/mail/receivable/list", Access::OwnCharacter, ListPlainMails},
    {POST, "/character/{character}/mail/receive/list", Access::OwnCharacter, ReceivePlainMails},
};

}  // namespace

int Mails::Send(Context& context, int characterId, const NewMail& mail) {
    vantel::MailBundleDto bundle = mail.bundle;
    // A bundle has words of its own when it has a text id of 1 or more, or a message. With
    // neither, a `title` of 42 becomes its text id, and a `title` of 0 falls back to the delivery
    // title.
    if (bundle.messageLmk.value < 1 && bundle.message.empty()) {
        bundle.messageLmk = mail.title.value > 0 ? mail.title : DELIVERY_TITLE_TEXT;
    }
    const Row row = context.db.One(
        "INSERT INTO mails (character, bundle, tag, created, expires) VALUES (?, ?, ?, ?, ?) RETURNING id",
        {characterId, Json::Write(bundle), mail.tag, context.now, context.now + mail.lifetime});
    return row.Int("id");
}

}  // namespace ember::backend
