#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backend/framework/Call.h"
#include "backend/framework/SqlText.h"
#include "engine/json/Fields.h"

// What the fights between players share. The server starts a fight and keeps its row; the client fights and
// reports both sides' hit points; the server ties the report to the open fight it started, bounds each side
// by what it had at the start and by what the other's power can have taken in the fight's time, and takes the
// report once. A kind names its table and the columns that differ:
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

/// The kind of a fight whose table `FIGHTS` names it by the column `ID` and keeps its ending as `RecordOf`
/// reads it.
template <SqlPart FIGHTS, SqlPart ID>
struct AttackerFight {
    static constexpr SqlPart TABLE = FIGHTS;
    static constexpr SqlPart KEY = ID;
    static constexpr SqlPart OWNER{"attacker"};
    static constexpr SqlPart WON{"attacker_won"};
    static constexpr SqlPart FIRST_HP_END{"hp_end"};
    static constexpr SqlPart SECOND_HP_END{"attacker_hp_end"};
};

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
/// The least fighting, after the lead-in, that fells an opponent of equal power; a stronger one holds out
/// longer by the ratio of the powers. A power is the blow's worth times the hit points' worth, so the fastest
/// builds of the late game fell an equal in a few blows, and no faster.
constexpr TimeSpan SHORTEST_EQUAL_FELL = TimeSpan::FromSeconds(1);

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

/// How a fight ended, as its kind's table keeps it.
struct Ending {
    bool won = false;
    double firstHp = 0;
    double secondHp = 0;
};

/// A reported ratio within what the side had at the fight's start: a fight only takes hit points.
double Bounded(double reported, double atStart);

/// The most of the defender's hit points, in percent of the whole, that the attacker's power takes in a fight
/// that started then, as the server believes both: none before the lead-in, then as fast as the ratio of the
/// powers lets the blows fall, and of a defender more than `MAX_BEATEN_POWER_RATIO` times stronger only the
/// share that the attacker deals before it falls.
double WoundReach(Context& context, DateTime started, int attackerId, int defenderId);

/// Whether the attacker's win over the defender can be believed at all, given the time: a defender of at most
/// `MAX_BEATEN_POWER_RATIO` times its power, as the server believes both. A matcher offers only these.
bool CanBeat(Context& context, int attackerId, int defenderId);

/// A win that the client reports counts only against a defender that the attacker can beat, and once the
/// attacker's power can have taken the hit points that the defender had at the start; any other report is the
/// attacker's loss.
bool IsBelievedWin(Context& context, DateTime started, int attackerId, int defenderId,
                   double defenderHpAtStart = FULL_HP);

/// A reported ending as the server believes it: a fall of the defender (first) that cannot have happened is
/// the attacker's, a wound goes no further than what the attacker can have taken since the start, and neither
/// side gains.
Ending BelievedEnding(Context& context, const Report& reported, double defenderHpAtStart, DateTime started,
                      int attackerId, int defenderId);

/// Fights that started before this ran past their time and the grace: they are over, unfinished.
DateTime StaleBefore(DateTime now, int battleSeconds);

/// Closes the owner's open fights that ran out of time; each keeps the hit points its sides had.
template <class Kind>
void CloseStale(Context& context, const SqlValue& owner, int battleSeconds) {
    context.db.Run(JOINED_SQL<"UPDATE ", Kind::TABLE, " SET closed = 1 WHERE ", Kind::OWNER,
                              " = ? AND NOT closed AND started < ?">,
                   {owner, StaleBefore(context.now, battleSeconds)});
}

/// The owner's open fight that the key names; a refusal when the owner has no such fight open.
template <class Kind>
Row OpenFightOf(Context& context, const SqlValue& fight, const SqlValue& owner) {
    std::optional<Row> row = context.db.First(JOINED_SQL<"SELECT * FROM ", Kind::TABLE, " WHERE ", Kind::KEY,
                                                         " = ? AND ", Kind::OWNER, " = ? AND NOT closed">,
                                              {fight, owner});
    if (!row) {
        throw Refusal::ByRule("The character has no such fight open");
    }
    return std::move(*row);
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
