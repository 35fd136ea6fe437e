#pragma once

#include "engine/async/Task.h"

namespace ember {
class JsonValue;
}

namespace ember::vantel {
struct HotTimeDto;
}

/// The models that the load at login hands the server's state to. Each gets its feature's member of the
/// answer, which is the answer of that feature's own request, or null.
namespace ember::LoginModels {

/// The two accumulation events, which share their model.
enum class ConsumeEventType {
    SevenDayConsumeEvent = 0,
    AmountEvent = 1,
    MAX = 2,  // a count, not an event
};

// Each is that model's `Init`.
void InitHotTime(const vantel::HotTimeDto& blessingEvent);
void InitBagExpansion(const JsonValue& bag);
void InitBattleField(const JsonValue& battlefield);
void InitSoul(const JsonValue& demonDeal, const JsonValue& soul);
void InitShockTroop(const JsonValue& shockTroop);
void InitArena(const JsonValue& arena);
void InitWing(const JsonValue& demonWing, const JsonValue& wing);
void InitEgo(const JsonValue& demonEgo, const JsonValue& ego);
void InitCarriage(const JsonValue& carriage);
void InitBeastDemon(const JsonValue& beastDemons, const JsonValue& collections);
void InitOrb(const JsonValue& orb);
void InitWorldBattleField(const JsonValue& worldBattlefield);
void InitHiddenTemple(const JsonValue& hiddenTemple);
void InitAlchemy(const JsonValue& alchemy);
void InitSeasonPass(const JsonValue& seasonPass);
void InitPreset(const JsonValue& demon, const JsonValue& transport, const JsonValue& preset,
                const JsonValue& content);
void InitSpecialAppearance(const JsonValue& specialAppearance);
void InitDemonTown(const JsonValue& demonTown);
void InitMine(const JsonValue& mining);
void InitLaboratory(const JsonValue& laboratory);
void InitMissionPass(const JsonValue& missionPass);
void InitMagicLab(const JsonValue& golem);

/// The arena model's form of `Init` for the server arena.
void InitServerArena(const JsonValue& serverArena);

/// Into the lucky pig model's `luckyPigCache`; none of its operations runs.
void CacheLuckyPig(const JsonValue& luckyPig);

void InitConsumeEvent(ConsumeEventType type, const JsonValue& event);
void InitBeastDemonEvent(const JsonValue& beastDemonEvent);

/// The fishing event's `UpdateFishingData`, which asks the server for its status.
Task<> UpdateFishingData();

}  // namespace ember::LoginModels
