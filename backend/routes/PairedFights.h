#pragma once

#include <string>

#include "backend/framework/Call.h"
#include "backend/framework/SqlText.h"
#include "engine/json/Fields.h"

// What the invasion's and the labyrinth's fights share. The server starts a fight and keeps its row; the
// client fights and reports both sides' hit points; the server ties the report to the open fight it started,
// bounds each side by what it had at the start and takes the report once. A kind names its table and the
// columns that differ:
//
//     struct GateFight {
//         static constexpr SqlPart TABLE{"labyrinth_battles"};
//         static constexpr SqlPart KEY{"uuid"};        // what names one fight
//         static constexpr SqlPart OWNER{"attacker"};  // whose open fights a new start closes when stale
//         static constexpr SqlPart WON{"attacker_won"};
//         static constexpr SqlPart FIRST_HP_END{"hp_end"};
//         static constexpr SqlPart SECOND_HP_END{"attacker_hp_end"};
//     };
//
// The table has the columns `started`, `closed`, `is_end` and `ended` besides.

namespace ember::backend::PairedFights {

/// Hit points are percents of the whole.
constexpr double FULL_HP = 100;
/// A finish may arrive this long after the fight's time is up, for the reply's way back.
constexpr int FINISH_GRACE_SECONDS = 30;
/// More than the record lists ask for at once.
constexpr int MAX_PAGE = 100;
/// No fight between two players is won sooner: the versus intro, the walk-in and the fall take this long.
constexpr TimeSpan SHORTEST_WIN = TimeSpan::FromSeconds(3);
/// A player beats one of at most this many times its power, never a stronger one.
constexpr double MAX_BEATEN_POWER_RATIO = 3;

/// The finish of a fight that the start's record id names, with the defender's and the attacker's hit points.
struct RecordFinishBody {
    std::string recordUuid;
    std::string currentHpRatio;
    std::string attackerHpRatio;

    void Describe(Fields& f) {
        f.Required("recordUuid", recordUuid);
        f.Required("currentHpRatio", currentHpRatio);
        f.Required("attackerHpRatio", attackerHpRatio);
    }
};

/// A finish's two hit-point ratios as the client wrote them. Read before anything else of the finish, so that
/// a malformed one refuses the call before it looks anything up.
struct Report {
    double first = 0;
    double second = 0;
};

Report ReportOf(const std::string& first, const std::string& second);

/// A reported ratio within what the side had at the fight's start: a fight only takes hit points.
double Bounded(double reported, double atStart);

/// Whether the attacker's power, as the server believes both, reaches the defender's: only then can its win
/// count, so an opponent is offered only where it does.
bool IsWithinReach(Context& context, int attackerId, int defenderId);

/// A win that the client reports counts only once the fight can have been won, and against a defender within
/// reach; any other report is the attacker's loss.
bool IsBelievedWin(Context& context, DateTime started, int attackerId, int defenderId);

/// Fights that started before this ran past their time and the grace: they are over, unfinished.
DateTime StaleBefore(DateTime now, int battleSeconds);

/// How a fight ended, as its kind's table keeps it.
struct Ending {
    bool won = false;
    double firstHp = 0;
    double secondHp = 0;
};

/// Closes the owner's open fights that ran out of time; each keeps the hit points its sides had.
template <class Kind>
void CloseStale(Context& context, const SqlValue& owner, int battleSeconds) {
    context.db.Run(JOINED_SQL<"UPDATE ", Kind::TABLE, " SET closed = 1 WHERE ", Kind::OWNER,
                              " = ? AND NOT closed AND started < ?">,
                   {owner, StaleBefore(context.now, battleSeconds)});
}

/// Records the ending of the open fight; false when it was closed already, so that a report is taken once.
template <class Kind>
bool Take(Context& context, const SqlValue& fight, const Ending& ending) {
    return context.db.Run(JOINED_SQL<"UPDATE ", Kind::TABLE, " SET closed = 1, is_end = 1, ended = ?, ",
                                     Kind::WON, " = ?, ", Kind::FIRST_HP_END, " = ?, ", Kind::SECOND_HP_END,
                                     " = ? WHERE ", Kind::KEY, " = ? AND NOT closed">,
                          {context.now, ending.won, ending.firstHp, ending.secondHp, fight}) > 0;
}

/// How long a side with this many debuffs waits to fight again, as the first row of a revival table whose
/// range holds the count gives it; the fallback where none does.
template <class Rows>
int RevivalSeconds(const Rows& table, int debuff, int fallback) {
    for (const auto& row : table) {
        if (debuff >= row.debuffCountStart && debuff <= row.debuffCountEnd) {
            return row.revivalTime;
        }
    }
    return fallback;
}

/// A side of a fight's record: who fought, with its debuffs and its hit points at the start and the finish.
template <class Profile>
Profile SideOf(Profile profile, int debuff, double hpAtStart, double hpAtFinish) {
    profile.debuffCount = debuff;
    profile.hpRatioAtStart = static_cast<float>(hpAtStart);
    profile.hpRatioAtFinish = static_cast<float>(hpAtFinish);
    return profile;
}

/// What every kind's fight record tells, from its row: the times, the end, the winner and both sides. The
/// attacker starts whole; `profileOf` names who fought.
template <class Record, class ProfileOf>
Record RecordOf(const Row& fight, ProfileOf profileOf) {
    Record record;
    record.startTime = fight.IsoTime("started");
    record.endTime = fight.IsoTime("ended");
    record.isEnd = fight.Bool("is_end");
    record.isAttackerWin = fight.Bool("attacker_won");
    record.attackerProfile = SideOf(profileOf(fight.Int("attacker")), fight.Int("attacker_debuff"), FULL_HP,
                                    fight.Real("attacker_hp_end"));
    record.defenderProfile = SideOf(profileOf(fight.Int("defender")), fight.Int("defender_debuff"),
                                    fight.Real("hp_start"), fight.Real("hp_end"));
    return record;
}

/// The rows of a record list that the call's `page` (from 1) and `count` ask for.
struct Page {
    int count = 0;
    int offset = 0;
};

Page PageOf(Call& call);

/// The id of a fight's or an expedition's record, drawn from the call's random source.
std::string NewUuid(Context& context);

/// A time as the records write it.
std::string TimeText(DateTime time);

}  // namespace ember::backend::PairedFights
