#include "backend/common/Characters.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/Throttle.h"
#include "engine/base/Unicode.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// Reports of one player about another, for the operators. The reporter is the caller, never the body.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The game's day turns at midnight in Korea.
constexpr double KOREAN_HOURS = 9;
/// The report field takes a few sentences; what is longer is no report.
constexpr int MAX_MEMO_LENGTH = 1000;
/// The game sends a report only after a confirmation, and a few a day; a client that sends faster is
/// flooding.
constexpr RateLimit REPORTS{"report", 10, TimeSpan::FromMinutes(1)};
/// Without a daily limit in the tables, a player still reports only so many a day.
constexpr int DEFAULT_DAILY_LIMIT = 10;

const Schema SCHEMA{"reports",
                    {R"(
    CREATE TABLE reports (
        reporter INTEGER NOT NULL REFERENCES characters,
        target INTEGER NOT NULL REFERENCES characters,
        reason INTEGER NOT NULL,
        memo TEXT NOT NULL,
        korean_day TEXT NOT NULL,
        created TEXT NOT NULL
    ) STRICT
)",
                     "CREATE INDEX reports_by_reporter ON reports (reporter, korean_day)"}};

struct ReportBody {
    int reportedCharacterId = 0;
    int reportContent = 0;
    std::string memo;

    void Describe(Fields& f) {
        f.Required("reportedCharacterId", reportedCharacterId);
        f.Required("reportContent", reportContent);
        f.Required("memo", memo);
    }
};

std::string KoreanDayOf(DateTime now) {
    return now.AddHours(KOREAN_HOURS).ToString("yyyy-MM-dd");
}

bool IsOfferedReason(Call& call, int reasonId) {
    return call.Shared().reportReasonData.Find(&ReportReasonData::id, reasonId) != nullptr;
}

int DailyLimit(Call& call) {
    const int limit = call.Shared().reportConstantData->maxDailyReportLimit;
    return limit > 0 ? limit : DEFAULT_DAILY_LIMIT;
}

void CheckReport(Call& call, const ReportBody& body, const std::string& day) {
    if (body.reportedCharacterId == call.characterId) {
        throw Refusal::ByRule("A player cannot report themselves");
    }
    if (!Characters::Find(call, body.reportedCharacterId)) {
        throw Refusal::ByRule("There is no such character");
    }
    if (!IsOfferedReason(call, body.reportContent)) {
        throw Refusal::ByRule("The reason is not one that the game offers");
    }
    const int length = Utf16Length(body.memo);
    if (length == 0 || length > MAX_MEMO_LENGTH) {
        throw Refusal::ByRule("The report needs a few words, and no more than a page");
    }
    if (call.db.First("SELECT 1 FROM reports WHERE reporter = ? AND target = ? AND korean_day = ?",
                      {call.characterId, body.reportedCharacterId, day})) {
        throw Refusal::ByRule("The player has been reported today already");
    }
    const Row sent = call.db.One("SELECT count(*) AS sent FROM reports WHERE reporter = ? AND korean_day = ?",
                                 {call.characterId, day});
    if (sent.Int("sent") >= DailyLimit(call)) {
        throw Refusal::ByRule("No more reports today");
    }
}

ResponseBase Report(Call& call, const ReportBody& body) {
    Throttle::Count(call, REPORTS, std::to_string(call.characterId));
    const std::string day = KoreanDayOf(call.now);
    CheckReport(call, body, day);
    call.db.Run(
        "INSERT INTO reports (reporter, target, reason, memo, korean_day, created) VALUES (?, ?, ?, ?, ?, ?)",
        {call.characterId, body.reportedCharacterId, body.reportContent, body.memo, day,
         call.now.ToString("o")});
    return {};
}

const Route ROUTES[] = {
    {POST, "/user-report/{character}", Access::OwnCharacter, Report},
};

}  // namespace
}  // namespace ember::backend
