/*
 * Maps the login answer's keys to its members. The character and the timed buff are described as
 * typed records at once, while the features stay raw JSON until their owners convert them. A key
 * added here therefore needs a member in the record, but no feature header.
 */
#include "sdk/cloud/integrated/IntegratedRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ResponseGetIntegrated::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("character", character);
    // The same record type that the hot time requests answer with; its key follows their path,
    // blessing-event.
    f("blessingEvent", blessingEvent);
    f("bag", bag);
    f("battlefield", battlefield);
    f("soul", soul);
    f("demonDeal", demonDeal);
    f("shockTroop", shockTroop);
    f("arena", arena);
    f("wing", wing);
    f("demonWing", demonWing);
    f("ego", ego);
    f("demonEgo", demonEgo);
    f("carriage", carriage);
    f("orb", orb);
    f("worldBattlefield", worldBattlefield);
    // Convert it with `As<ResponseGetMyHiddenTemple>()`; the altar list sits one level deeper,
    // under `hiddenTemples`.
    f("hiddenTemple", hiddenTemple);
    f("alchemy", alchemy);
    f("seasonPass", seasonPass);
    f("specialAppearance", specialAppearance);
    f("missionPass", missionPass);
    f("guild", guild);
    f("covenant", covenant);
    f("demonTown", demonTown);
    f("demonTownMining", demonTownMining);
    f("demonTownlaboratory", demonTownlaboratory);
    f("presetDemon", presetDemon);
    f("presetTransport", presetTransport);
    f("preset", preset);
    f("presetContent", presetContent);
    // This key does not start with demonTown as its neighbours do, so a search for that prefix
    // passes it by.
    f("demoTownGolem", demoTownGolem);
    f("beastDemonRes", beastDemonRes);
    f("beastDemonCollectionRes", beastDemonCollectionRes);
    f("serverArena", serverArena);
    f("luckyPig", luckyPig);
    f("accumulateConsumeEvent", accumulateConsumeEvent);
    f("accumulateAmountEvent", accumulateAmountEvent);
    f("beastDemonEvent", beastDemonEvent);
}

}  // namespace ember::vantel
