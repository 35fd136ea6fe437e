#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/framework/Call.h"
#include "backend/framework/Context.h"
#include "backend/framework/SqlText.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/shared/ResetType.h"
#include "tables/shared/SharedTable.h"

namespace ember::vantel {
struct ArenaScoreRuleData;
}

/// What the arenas and the content shops share: who a character is to another player, the Korean day that
/// resets the tries, and the mail bundles that pay rewards and products.
namespace ember::backend::Contenders {

/// Midnight in Korea, as UTC, of the day that holds the time.
DateTime KoreanDayStart(DateTime utc);

/// Sunday's midnight in Korea, as UTC, of the week that holds the time: the game refills its weekly limits
/// then, so every weekly count here starts again at the same moment.
DateTime KoreanWeekStart(DateTime utc);

/// A sale time as the game reads it: Korean time without a zone, as the game compares it with its Korean
/// clock.
std::string KoreanTimeText(DateTime utc);

/// When the current period of a limit began, in Korean days; a limit that never resets has one period.
DateTime PeriodStart(vantel::ResetType reset, DateTime now);

/// A shop whose table of (character, product, period, count) is `TABLE`.
template <SqlPart TABLE>
struct Shop {
    static constexpr SqlPart PURCHASES = TABLE;
};

/// A request that buys `count` of a shop's product.
struct PurchaseBody {
    int productId = 0;
    int count = 0;

    void Describe(Fields& f) {
        f.Required("productId", productId);
        f.Required("count", count);
    }
};

/// How many of a product the character has bought in the current period of its reset, by a shop's table of
/// (character, product, period, count) that `Shop::PURCHASES` names.
template <class Shop>
int PurchasedInPeriod(Context& context, int characterId, int productId, vantel::ResetType reset) {
    const std::optional<Row> row = context.db.First(
        JOINED_SQL<"SELECT period, count FROM ", Shop::PURCHASES, " WHERE character = ? AND product = ?">,
        {characterId, productId});
    if (!row || row->Time("period") != PeriodStart(reset, context.now)) {
        return 0;
    }
    return row->Int("count");
}

/// A period's limit as the tables that write none as zero give it.
inline std::optional<int> LimitUnlessZero(int most) {
    return most > 0 ? std::optional(most) : std::nullopt;
}

/// A character's purchases of one product within the current period of its reset, read once and then
/// grown by each sale, in the shop's table that `Shop::PURCHASES` names.
template <class Shop>
class PeriodPurchases {
public:
    PeriodPurchases(Context& context, int characterId, int productId, vantel::ResetType reset)
        : characterId_(characterId),
          productId_(productId),
          reset_(reset),
          bought_(PurchasedInPeriod<Shop>(context, characterId, productId, reset)) {}

    int Bought() const { return bought_; }

    /// Whether `count` more stay within the period's `most`. Each shop's table marks a product without
    /// limit in its own way, so the shop passes none for it. Against what is left, since a caller's count
    /// added to those bought could overflow.
    bool Allows(int count, std::optional<int> most) const { return !most || count <= *most - bought_; }

    /// Writes `count` more as bought in this period; a row of an earlier period starts over from them.
    void Add(Context& context, int count) {
        bought_ += count;
        context.db.Run(
            JOINED_SQL<"INSERT INTO ", Shop::PURCHASES,
                       " (character, product, period, count) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT DO UPDATE SET period = excluded.period, count = excluded.count">,
            {characterId_, productId_, PeriodStart(reset_, context.now), bought_});
    }

private:
    int characterId_;
    int productId_;
    vantel::ResetType reset_;
    int bought_;
};

/// A hit-point percent as the client writes it, in the invariant form; a comma or anything else is no ratio.
double HpRatioOf(const std::string& text);

bool IsGenerated(int characterId);

/// The entries of a row of `mailBundleData`: each of a group, or the one of a single bundle. None for an id
/// that the table does not have.
std::vector<vantel::MailBundleDto> BundleItems(Context& context, int mailBundleId);

/// Sends each entry of the bundle as a mail, `times` over. An entry without words of its own is titled
/// `title`, such as the name of what was bought.
void MailBundle(Context& context, int characterId, int mailBundleId, const std::string& tag, int times = 1,
                TextId title = {});

/// The points that the attacker of a fight wins or loses: by the rule of the largest difference at or below
/// the defender's lead, or the first rule when none is that low. The defender moves the other way.
int AttackerChange(const vantel::Table<vantel::ArenaScoreRuleData>& rules, int attackerPoint,
                   int defenderPoint, bool attackerWon);

/// The columns of an arena's fight from its start on, which `RecordOf` reads and `EndFight` writes. Each
/// arena's table names the fight, its season and its sides before them.
constexpr SqlPart FIGHT_COLUMNS{R"(started INTEGER NOT NULL,
        closed INTEGER NOT NULL DEFAULT 0,
        is_end INTEGER NOT NULL DEFAULT 0,
        ended INTEGER NOT NULL DEFAULT 0,
        attacker_won INTEGER NOT NULL DEFAULT 0,
        attacker_point INTEGER NOT NULL DEFAULT 0,
        attacker_change INTEGER NOT NULL DEFAULT 0,
        defender_point INTEGER NOT NULL DEFAULT 0,
        defender_change INTEGER NOT NULL DEFAULT 0)"};

/// A finished fight of either arena, as one of its two sides saw it.
vantel::ArenaBattleRecordDto RecordOf(Context& context, const Row& fight, int characterId);

/// Whether the caller, the attacker of the open fight that started then, won against the defender: by the
/// finish's winner, believed only within what its power allows. A winner that is neither side is refused.
bool AttackerWon(Call& call, DateTime started, int defenderId, int winnerId);

/// The points of an arena fight's two sides, before it and after.
struct PointsMoved {
    int attackerBefore = 0;
    int attackerAfter = 0;
    int defenderBefore = 0;
    int defenderAfter = 0;
};

/// Ends the fight that `KEY` names in the arena's table `FIGHTS` with what it moved, and answers with its
/// record as the caller saw it.
template <SqlPart FIGHTS, SqlPart KEY>
vantel::ArenaBattleRecordDto EndFight(Call& call, const SqlValue& fight, bool attackerWon,
                                      const PointsMoved& points) {
    const Row ended = call.db.One(
        JOINED_SQL<"UPDATE ", FIGHTS,
                   " SET closed = 1, is_end = 1, ended = ?, attacker_won = ?, attacker_point = ?, "
                   "attacker_change = ?, defender_point = ?, defender_change = ? WHERE ",
                   KEY, " = ? RETURNING *">,
        {call.now, attackerWon, points.attackerAfter, points.attackerAfter - points.attackerBefore,
         points.defenderAfter, points.defenderAfter - points.defenderBefore, fight});
    return RecordOf(call, ended, call.characterId);
}

/// The page of the caller's ended fights that the call's `count` and `page` (from 1) ask for, newest first.
/// `fights` selects them, given the character twice, the count and the offset.
std::vector<vantel::ArenaBattleRecordDto> RecordPage(Call& call, Sql fights, int pageLimit);

/// A reward that waited, now received: its row and the bundle that was mailed.
struct ReceivedReward {
    Row row;
    int mailBundleId = 0;
};

/// Marks every reward of the caller that waits as received and mails each once. `rewards` updates them,
/// given the character, and returns each row with its `mail_bundle`; `tagOf` names the mail of a row.
std::vector<ReceivedReward> ReceiveRewards(Call& call, Sql rewards,
                                           const std::function<std::string(const Row&)>& tagOf);

}  // namespace ember::backend::Contenders
