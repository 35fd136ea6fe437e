#pragma once

#include "engine/json/JsonValue.h"
#include "sdk/cloud/account/AccountRecords.h"
#include "sdk/cloud/hot_time/HotTimeRecords.h"

namespace ember::vantel {

/// Everything that the game loads at login, in one answer.
///
/// A feature's member holds what that feature's own request answers, or null. It stays JSON until the feature
/// reads it, as in `wing.As<ResponseGetWingList>()`, so that this header depends on none of them.
struct ResponseGetIntegrated : ResponseBase {
    ServerDataWrapper character;
    HotTimeDto blessingEvent;

    JsonValue bag;
    JsonValue battlefield;
    JsonValue soul;
    JsonValue demonDeal;
    JsonValue shockTroop;
    JsonValue arena;
    JsonValue wing;
    JsonValue demonWing;
    JsonValue ego;
    JsonValue demonEgo;
    JsonValue carriage;
    JsonValue orb;
    JsonValue worldBattlefield;
    JsonValue hiddenTemple;
    JsonValue alchemy;
    JsonValue seasonPass;
    JsonValue specialAppearance;
    JsonValue missionPass;
    JsonValue guild;
    JsonValue covenant;
    JsonValue demonTown;
    JsonValue demonTownMining;
    JsonValue demonTownlaboratory;
    JsonValue presetDemon;
    JsonValue presetTransport;
    JsonValue preset;
    JsonValue presetContent;
    JsonValue demoTownGolem;
    JsonValue beastDemonRes;
    JsonValue beastDemonCollectionRes;
    JsonValue serverArena;
    JsonValue luckyPig;
    JsonValue accumulateConsumeEvent;
    JsonValue accumulateAmountEvent;
    JsonValue beastDemonEvent;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
