/*
 * Works out Korean calendar boundaries, expands bundle rows into mails, and scores and reports
 * arena fights. The period functions all start from `KoreanDayStart`, so daily, weekly and monthly
 * limits turn over at the same hour. `ReceiveRewards` pays through `MailBundle`, which reads its
 * entries from `BundleItems`. `RecordPage` builds its answer row by row with `RecordOf`, the same
 * function that reports a fight just ended. No state is kept here: it all comes from the database,
 * the shared tables and the call.
 */
#include "backend/common/Contenders.h"

#include <charconv>
#include <cmath>

#include "backend/common/Mails.h"
#include "backend/common/Nicknames.h"
#include "backend/common/PairedFights.h"
#include "backend/framework/Refusal.h"
#include "backend/world/World.h"
#include "engine/json/Json.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {
namespace {

// Korea keeps no daylight saving time, so one fixed offset serves the whole year.
constexpr TimeSpan KOREAN_OFFSET = TimeSpan::FromHours(9);

vantel::ArenaProfileDto FighterOf(Context& context, int characterId, int point, int change) {
    return {.characterId = characterId,
            .languageDivisionServerId = World::ServerOf(context, characterId),
            .nickName = Nicknames::Of(context, characterId).name,
            .point = point,
            .pointChange = change};
}

}  // namespace

DateTime Contenders::KoreanDayStart(DateTime utc) {
    // The shift must come before the cut to a date and be undone after it. 16:00 UTC on 1 May is
    // 01:00 on 2 May in Korea, so the day began at 15:00 UTC on 1 May.
    return (utc + KOREAN_OFFSET).Date() - KOREAN_OFFSET;
}

std::string Contenders::KoreanTimeText(DateTime utc) {
    return (utc + KOREAN_OFFSET).WithKind(DateTimeKind::Unspecified).ToString("o");
}

DateTime Contenders::KoreanWeekStart(DateTime utc) {
    const DateTime today = KoreanDayStart(utc);
    // The weekday is read from the shifted time: a Korean midnight is still 15:00 of the previous
    // day in UTC and would give the wrong weekday.
    const int sinceSunday = static_cast<int>((today + KOREAN_OFFSET).DayOfWeek());
    return today - TimeSpan::FromDays(sinceSunday);
}

DateTime Contenders::PeriodStart(vantel::ResetType reset, DateTime now) {
    const DateTime today = KoreanDayStart(now);
    const DateTime korean = today + KOREAN_OFFSET;
    switch (reset) {
        case vantel::ResetType::Daily:
            return today;
        case vantel::ResetType::Weekly:
            return KoreanWeekStart(now);
        case vantel::ResetType::Montly:
            // Steps back to the first of the Korean month: on the 17th, 16 days. The day number is
            // taken from Korean time, since in UTC this moment still belongs to the day before.
            return today - TimeSpan::FromDays(korean.Day() - 1);
        default:
            // A constant start, so a stored purchase row of such a limit matches its period at any
            // later time and its count keeps growing.
            return DateTime::MinValue();
    }
}

double Contenders::HpRatioOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Three checks, as parsing alone lets too much through: "0,5" stops at the comma with 0 read,
    // and "nan" or "inf" parse without an error.
    Require(error == std::errc() && last == end && std::isfinite(value), "A hit-point ratio is no number");
    return value;
}

bool Contenders::IsGenerated(int characterId) {
    return characterId >= World::FIRST_CHARACTER_ID;
}

std::vector<vantel::MailBundleDto> Contenders::BundleItems(Context& context, int mailBundleId) {
    const auto& bundles = context.Shared().mailBundleData;
    if (mailBundleId < 0 || static_cast<size_t>(mailBundleId) >= bundles.size()) {
        return {};
    }
    // The id is the row's position in the table, not a key to search for, hence the bounds check
    // before it.
    const vantel::MailBundleData& row = bundles[static_cast<size_t>(mailBundleId)];
    if (row.isGroup) {
        return Json::Parse<std::vector<vantel::MailBundleDto>>(row.bundleGroup);
    }
    return {Json::Parse<vantel::MailBundleDto>(row.bundle)};
}

void Contenders::MailBundle(Context& context, int characterId, int mailBundleId, const std::string& tag,
                            int times, TextId title) {
    for (vantel::MailBundleDto item : BundleItems(context, mailBundleId)) {
        item.itemCount *= times;
        Mails::Send(context, characterId, {.bundle = item, .tag = tag, .title = title});
    }
}

int Contenders::AttackerChange(const vantel::Table<vantel::ArenaScoreRuleData>& rules, int attackerPoint,
                               int defenderPoint, bool attackerWon) {
    if (rules.size() == 0) {
        return 0;
    }
    // With the attacker at 1000 and the defender at 1150 the lead is 150. Of rules at 0, 100 and
    // 200, the one at 100 is chosen. The rows may stand in any order; only the fallback depends on
    // which is first.
    const int lead = defenderPoint - attackerPoint;
    const vantel::ArenaScoreRuleData* chosen = &rules[0];
    for (const vantel::ArenaScoreRuleData& rule : rules) {
        if (rule.diffScore <= lead && (chosen->diffScore > lead || rule.diffScore > chosen->diffScore)) {
            chosen = &rule;
        }
    }
    // The table's loss is subtracted, so a `loseScore` of 8 comes back as -8.
    return attackerWon ? chosen->winScore : -chosen->loseScore;
}

vantel::ArenaBattleRecordDto Contenders::RecordOf(Context& context, const Row& fight, int characterId) {
    const bool isAttacker = fight.Int("attacker") == characterId;
    const vantel::ArenaProfileDto attacker =
        FighterOf(context, fight.Int("attacker"), fight.Int("attacker_point"), fight.Int("attacker_change"));
    const vantel::ArenaProfileDto defender =
        FighterOf(context, fight.Int("defender"), fight.Int("defender_point"), fight.Int("defender_change"));
    // Equality serves both sides: when the attacker lost, the defender's view compares false with
    // false and is a win.
    return {.isWin = fight.Bool("attacker_won") == isAttacker,
            .startTime = fight.IsoTime("started"),
            .isEnd = fight.Bool("is_end"),
            .endTime = fight.IsoTime("ended"),
            .isAttacker = isAttacker,
            .myProfile = isAttacker ? attacker : defender,
            .opponentProfile = isAttacker ? defender : attacker};
}

bool Contenders::AttackerWon(Call& call, DateTime started, int defenderId, int winnerId) {
    if (winnerId != call.characterId && winnerId != defenderId) {
        throw Refusal::ByRule("The winner is neither side of the fight");
    }
    // The power check runs only when the caller claims the win; a caller who reports a loss is
    // taken at its word.
    return winnerId == call.characterId &&
           PairedFights::IsBelievedWin(call, started, call.characterId, defenderId);
}

std::vector<vantel::ArenaBattleRecordDto> Contenders::RecordPage(Call& call, Sql fights, int pageLimit) {
    const int count = call.QueryInt("count");
    const int page = call.QueryInt("page");
    Require(count > 0 && count <= pageLimit && page > 0, "The page is out of range");
    // The offset is multiplied in 64 bits, because a large page number times the count could
    // overflow an int. Page 3 with a count of 20 skips 40 rows.
    const std::vector<Row> rows =
        call.db.Rows(fights, {call.characterId, call.characterId, count, int64_t{page - 1} * count});
    std::vector<vantel::ArenaBattleRecordDto> records;
    for (const Row& fight : rows) {
        records.push_back(RecordOf(call, fight, call.characterId));
    }
    return records;
}

std::vector<Contenders::ReceivedReward> Contenders::ReceiveRewards(
    Call& call, Sql rewards, const std::function<std::string(const Row&)>& tagOf) {
    std::vector<ReceivedReward> received;
    for (Row& row : call.db.Rows(rewards, {call.characterId})) {
        // The bundle and the tag are read before the row is moved into the result, since the row
        // must not be read after that.
        const int bundle = row.Int("mail_bundle");
        MailBundle(call, call.characterId, bundle, tagOf(row));
        received.push_back({.row = std::move(row), .mailBundleId = bundle});
    }
    return received;
}

}  // namespace ember::backend
