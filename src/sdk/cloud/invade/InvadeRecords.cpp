/*
 * Maps the invasion answers to their members, from the target list down to the towns, profiles and
 * currencies nested in it. Each Describe here first calls the base's, because it stands in for
 * that one and would otherwise leave the envelope's fields out. List entries derive from the
 * envelope too, so they describe it as well.
 */
#include "sdk/cloud/invade/InvadeRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void DemonTownInvadeUserStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("characterId", characterId);
    f("languageDivisionServer", languageDivisionServer);
    f("nickname", nickname);
    f("stage", stage);
    f("appearanceType", appearanceType);
    f("isInInvading", isInInvading);
    // A negative id marks an owner without a guild, and likewise for the shock troop; the member's
    // default of 0 is not that mark.
    f("guildId", guildId);
    f("guildName", guildName);
    f("shockTroopId", shockTroopId);
    f("shockTroopName", shockTroopName);
    f("buildingId", buildingId);
    f("buildingLevel", buildingLevel);
    f("isInBarrier", isInBarrier);
    f("barrierEndTime", barrierEndTime);
    f("productionCurrencies", productionCurrencies);
}

void ResponseGetDemonTownInvadeList::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("isInInvadeCoolDown", isInInvadeCoolDown);
    f("invadeCoolDownEndTime", invadeCoolDownEndTime);
    f("isInWorldInvadeCoolDown", isInWorldInvadeCoolDown);
    f("worldInvadeCoolDownEndTime", worldInvadeCoolDownEndTime);
    // Raids within the server and raids on the world are counted apart, each with its own limit
    // and cooldown.
    f("invadeServerCount", invadeServerCount);
    f("invadeServerLimitCount", invadeServerLimitCount);
    f("invadeWorldCount", invadeWorldCount);
    f("invadeWorldLimitCount", invadeWorldLimitCount);
    f("myInvade", myInvade);
    f("invadeStatus", invadeStatus);
    // Counts beyond the page in `invadeStatus`: 45 towns at 20 a page make 3 pages, the last with
    // 5.
    f("totalCount", totalCount);
    f("seasonInfo", seasonInfo);
}

void DemonTownInvadeHistoryDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    // There is no win flag beside it, unlike in the battle record; the outcome is read from the
    // invasion itself.
    f("invade", invade);
    f("hostCharacterProfile", hostCharacterProfile);
    f("invaderCharacterProfile", invaderCharacterProfile);
    f("defenderCharacterProfile", defenderCharacterProfile);
}

void DemonTownInvadeBattleRecordDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("isDefenderWin", isDefenderWin);
    f("hostCharacterProfile", hostCharacterProfile);
    f("invaderCharacterProfile", invaderCharacterProfile);
    f("defenderCharacterProfile", defenderCharacterProfile);
    f("eventEndTime", eventEndTime);
}

void DemonTownInvadeBattleStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("invadeUuid", invadeUuid);
    f("invadeAutoDefense", invadeAutoDefense);
}

void DemonTownInvadeDefenseBattleStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("invaderCharacterId", invaderCharacterId);
    f("invaderDebuffCount", invaderDebuffCount);
    // A percentage, not a fraction: 37.5 stands for 37.5 percent of the maximum, so divide by 100
    // before scaling hit points.
    f("invaderHpRatio", invaderHpRatio);
    f("invadeUuid", invadeUuid);
    f("isInvaderActivePass", isInvaderActivePass);
}

void DemonTownInvadeAutoDefenseBattleStatusDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("isDefenderWin", isDefenderWin);
}

}  // namespace ember::vantel
