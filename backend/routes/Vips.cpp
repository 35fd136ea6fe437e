#include "backend/routes/Vips.h"

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/vip/VipRecords.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "tables/types/MailType.h"

// VIP: the levels of `vipData`, bought one after another for the row's price currency, or in the store
// against a purchase opened with the currency grants. A level never falls. Each Korean day the held level's
// daily reward waits for the receipt, which mails it; a purchase makes the new level's reward wait at once.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* PURCHASE_TAG = "vip purchase";
constexpr const char* DAILY_TAG = "vip daily reward";

const Schema SCHEMA{"vips", {R"(
    CREATE TABLE vips (
        character INTEGER PRIMARY KEY REFERENCES characters,
        level INTEGER NOT NULL,
        last_daily INTEGER NOT NULL DEFAULT 0
    ) STRICT
)"}};

struct Holding {
    int level = 0;
    DateTime lastDaily;
};

Holding HoldingOf(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT level, last_daily FROM vips WHERE character = ?", {characterId});
    if (!row) {
        return {};
    }
    return {.level = row->Int("level"), .lastDaily = row->Time("last_daily")};
}

const VipData* RowOfLevel(Context& context, int level) {
    return context.Shared().vipData.Find(&VipData::level, level);
}

bool IsDue(Context& context, const Holding& holding) {
    const VipData* row = RowOfLevel(context, holding.level);
    return row && !row->dailyRewardMailBundleIds.empty() &&
           holding.lastDaily < Contenders::KoreanDayStart(context.now);
}

/// Raises the level; a lower one leaves it. The new level's daily reward waits. False when it was held.
bool RaiseTo(Context& context, int characterId, int level) {
    if (level <= HoldingOf(context, characterId).level) {
        return false;
    }
    context.db.Run(
        "INSERT INTO vips (character, level) VALUES (?, ?) "
        "ON CONFLICT DO UPDATE SET level = excluded.level, last_daily = 0",
        {characterId, level});
    return true;
}

/// The next level only: the top one is never sold again, as it would be paid for nothing.
const VipData& NextForSale(Context& context, int characterId) {
    const VipData* row = RowOfLevel(context, HoldingOf(context, characterId).level + 1);
    if (!row) {
        throw Refusal::ByRule("No further VIP level is sold");
    }
    return *row;
}

void RaiseBought(Context& context, int characterId, const VipData& row) {
    if (!RaiseTo(context, characterId, row.level)) {
        return;
    }
    for (const int bundle : row.firstPurchaseRewardMailBundleIds) {
        Contenders::MailBundle(context, characterId, bundle, PURCHASE_TAG, 1, row.titleLmk);
    }
}

ResponseGetVipStatus StatusOf(Context& context, int characterId) {
    const Holding holding = HoldingOf(context, characterId);
    ResponseGetVipStatus answer;
    answer.vipLevel = holding.level;
    answer.canReceiveReward = IsDue(context, holding);
    return answer;
}

ResponseGetVipStatus Get(Call& call) {
    return StatusOf(call, call.characterId);
}

ResponseBase Purchase(Call& call) {
    const VipData& row = NextForSale(call, call.characterId);
    if (row.priceCurrencyAmount > 0) {
        Currencies::Spend(call, call.characterId, row.priceCurrencyId, row.priceCurrencyAmount);
    }
    RaiseBought(call, call.characterId, row);
    return {};
}

ResponseBase ReceiveDaily(Call& call) {
    const Holding holding = HoldingOf(call, call.characterId);
    if (!IsDue(call, holding)) {
        throw Refusal::ByRule("No VIP daily reward waits");
    }
    call.db.Run("UPDATE vips SET last_daily = ? WHERE character = ?",
                {Contenders::KoreanDayStart(call.now), call.characterId});
    for (const int bundle : RowOfLevel(call, holding.level)->dailyRewardMailBundleIds) {
        Contenders::MailBundle(call, call.characterId, bundle, DAILY_TAG);
    }
    return {};
}

/// A VIP reward names the position of its level's row.
void GrantRewarded(Context& context, const RewardGranted& granted) {
    if (static_cast<MailType>(granted.reward.mailType) != MailType::Vip) {
        return;
    }
    const Table<VipData>& rows = context.Shared().vipData;
    if (granted.reward.itemId >= 0 && granted.reward.itemId < static_cast<int>(rows.size())) {
        RaiseTo(context, granted.characterId, rows[granted.reward.itemId].level);
    }
}

const Listener<RewardGranted> ON_REWARD{GrantRewarded};

const Route ROUTES[] = {
    {GET, "/vip/{character}", Access::OwnCharacter, Get},
    {POST, "/vip/{character}/purchase", Access::OwnCharacter, Purchase},
    {POST, "/vip/{character}/receive/daily-reward", Access::OwnCharacter, ReceiveDaily},
};

}  // namespace

bool Vips::IsDailyDue(Context& context, int characterId) {
    return IsDue(context, HoldingOf(context, characterId));
}

void Vips::RequireForSale(Context& context, int characterId, int level) {
    if (NextForSale(context, characterId).level != level) {
        throw Refusal::ByRule("Only the next VIP level is sold");
    }
}

void Vips::GrantBought(Context& context, int characterId, int level) {
    const VipData* row = RowOfLevel(context, level);
    if (!row) {
        throw Refusal::ByRule("No such VIP level");
    }
    RaiseBought(context, characterId, *row);
}

// A level's buffs name rows of the buff table by their ids, each buff counted in whole units.
int Vips::WholeBuffOf(Context& context, int characterId, BuffType type) {
    const VipData* row = RowOfLevel(context, HoldingOf(context, characterId).level);
    if (!row) {
        return 0;
    }
    int total = 0;
    for (const int id : row->buffIds) {
        const VipBuffData* buff = context.Shared().vipBuffData.Find(&VipBuffData::id, id);
        if (buff && buff->buffType == type && !buff->buffValues.empty()) {
            total += static_cast<int>(buff->buffValues.front());
        }
    }
    return total;
}

}  // namespace ember::backend
