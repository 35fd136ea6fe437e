#include "backend/common/Contenders.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/app_tracking/AppTrackingRecords.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The player's answer to the device's tracking question, which the game presents as the spirit blessing. The
// first approval mails the approval reward, once a character whatever it answered before; each refusal is
// counted with its time.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* REWARD_TAG = "app tracking approval";
/// The blessing's own name, which the invitation promised.
constexpr TextId REWARD_TITLE{981020};

/// The times are kept as the answers carry them, empty until they happen.
const Schema SCHEMA{"app_tracking", {R"(
    CREATE TABLE app_tracking (
        character INTEGER PRIMARY KEY REFERENCES characters,
        approval_time TEXT NOT NULL DEFAULT '',
        reject_count INTEGER NOT NULL DEFAULT 0,
        first_reject_time TEXT NOT NULL DEFAULT '',
        last_reject_time TEXT NOT NULL DEFAULT '',
        rewarded_time TEXT NOT NULL DEFAULT ''
    ) STRICT
)"}};

struct ApprovalBody {
    bool approval = false;

    void Describe(Fields& f) { f.Required("approval", approval); }
};

/// The character's record, made on its first call.
Row RecordOf(Call& call) {
    call.db.Run("INSERT OR IGNORE INTO app_tracking (character) VALUES (?)", {call.characterId});
    return call.db.One("SELECT * FROM app_tracking WHERE character = ?", {call.characterId});
}

RespenseAppTrackingApprovalDto GetApproval(Call& call) {
    const Row record = RecordOf(call);
    RespenseAppTrackingApprovalDto answer;
    answer.approvalTime = record.Text("approval_time");
    answer.rejectCount = record.Int("reject_count");
    answer.firstRejectTime = record.Text("first_reject_time");
    answer.lastRejectTime = record.Text("last_reject_time");
    answer.rewardedTime = record.Text("rewarded_time");
    return answer;
}

void Reject(Call& call) {
    const std::string now = call.now.ToString("o");
    call.db.Run(
        "UPDATE app_tracking SET reject_count = reject_count + 1, last_reject_time = ?, "
        "first_reject_time = CASE first_reject_time WHEN '' THEN ? ELSE first_reject_time END "
        "WHERE character = ?",
        {now, now, call.characterId});
}

/// True when this approval earned the reward: only the first does.
bool Approve(Call& call) {
    const std::string now = call.now.ToString("o");
    call.db.Run("UPDATE app_tracking SET approval_time = ? WHERE character = ?", {now, call.characterId});
    const int rewarded =
        call.db.Run("UPDATE app_tracking SET rewarded_time = ? WHERE character = ? AND rewarded_time = ''",
                    {now, call.characterId});
    if (rewarded == 0) {
        return false;
    }
    Contenders::MailBundle(call, call.characterId,
                           call.Shared().appTrackingApprovalRewardData->rewardMailBundleId, REWARD_TAG, 1,
                           REWARD_TITLE);
    return true;
}

RespenseAppTrackingIsRewardDto UpdateApproval(Call& call, const ApprovalBody& body) {
    RecordOf(call);
    RespenseAppTrackingIsRewardDto answer;
    if (body.approval) {
        answer.isRewarded = Approve(call);
    } else {
        Reject(call);
    }
    return answer;
}

const Route ROUTES[] = {
    {POST, "/app-tracking-approval/{character}", Access::OwnCharacter, GetApproval},
    {POST, "/app-tracking-approval/{character}/update", Access::OwnCharacter, UpdateApproval},
};

}  // namespace
}  // namespace ember::backend
