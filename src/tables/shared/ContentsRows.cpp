/*
 * Binds the content switches, opening rows and tutorial settings to the key names of their data,
 * through a `Fields` visitor. The caller passes `f`, each `Describe` walks its own members once in
 * a fixed sequence, and no state is kept here between calls. The key is a string literal apart
 * from the member, so renaming a member leaves the key as it was, while changing a literal breaks
 * the match with existing data. A new member stays unknown to the visitor until it gets a line
 * here.
 */
#include "tables/shared/ContentsRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// A switch left at its default is false, so a content counts as open unless something sets its
// lock.
void ContentsLock::Describe(Fields& f) {
    f("accountLinked", accountLinked);
    f("adBird", adBird);
    f("adRemovePackage", adRemovePackage);
    f("adventurePanel", adventurePanel);
    f("aidePanel", aidePanel);
    f("alchemy", alchemy);
    f("amountEvent", amountEvent);
    f("arena", arena);
    f("attendancePanel", attendancePanel);
    f("awakeCharacterPanel", awakeCharacterPanel);
    f("battleField", battleField);
    f("beastDemon", beastDemon);
    f("beastDemonEvent", beastDemonEvent);
    f("bossDollExpandSlot", bossDollExpandSlot);
    f("bossDollPanel", bossDollPanel);
    f("carriage", carriage);
    f("castlePanel", castlePanel);
    f("changeInGameView", changeInGameView);
    f("characterView", characterView);
    f("checkIapInitBeforeMainScene", checkIapInitBeforeMainScene);
    f("collectionPanel", collectionPanel);
    f("commerce", commerce);
    f("contentsOpenPopup", contentsOpenPopup);
    f("covenantofBlood", covenantofBlood);
    f("darkPowerPanel", darkPowerPanel);
    f("demonTown", demonTown);
    f("demonTownInvade", demonTownInvade);
    f("dollView", dollView);
    f("ego", ego);
    f("eventPanel", eventPanel);
    f("exchangePanel", exchangePanel);
    f("finalTower", finalTower);
    f("firebaseLog", firebaseLog);
    f("fishingEvent", fishingEvent);
    f("foodPanel", foodPanel);
    f("friendInvite", friendInvite);
    f("googleLogin", googleLogin);
    f("guildPanel", guildPanel);
    f("zovuri", zovuri);
    f("hiddenTemple", hiddenTemple);
    f("hotTime", hotTime);
    f("itemView", itemView);
    f("luckyPig", luckyPig);
    f("mailPanel", mailPanel);
    f("missionPanel", missionPanel);
    f("monsterRelationship", monsterRelationship);
    f("mystericPowerPanel", mystericPowerPanel);
    f("newUserGuideEvent", newUserGuideEvent);
    f("oldDungeonPanel", oldDungeonPanel);
    f("optionPanel", optionPanel);
    f("orb", orb);
    f("ordealDungeon", ordealDungeon);
    f("phantomPanel", phantomPanel);
    f("preset", preset);
    f("qrCode", qrCode);
    f("rankingPanel", rankingPanel);
    f("report", report);
    f("runePanel", runePanel);
    f("seasonPass", seasonPass);
    f("serverArena", serverArena);
    f("sevenDayConsume", sevenDayConsume);
    f("shockTroop", shockTroop);
    f("showcasePanel", showcasePanel);
    f("siegeInfoPanel", siegeInfoPanel);
    f("skillStonePanel", skillStonePanel);
    f("skillView", skillView);
    f("soldierPanel", soldierPanel);
    f("soul", soul);
    f("specialEquipment", specialEquipment);
    f("specialMission", specialMission);
    f("speedMode", speedMode);
    f("spiritBlessing", spiritBlessing);
    f("starterPackage", starterPackage);
    f("storeView", storeView);
    f("summonEvent", summonEvent);
    // Separate from `firebaseLog`, so the summon events can be closed while the other events stay
    // on.
    f("summonFirebaseLog", summonFirebaseLog);
    f("thanksGivingEvent", thanksGivingEvent);
    f("timeAttack", timeAttack);
    f("timedeal", timedeal);
    f("trainingMissionPanel", trainingMissionPanel);
    f("vip", vip);
    f("wing", wing);
    f("worldBattleField", worldBattleField);
    f("worldDemonTownInvade", worldDemonTownInvade);
}

// Two settings of a row are independent: `openStageId` decides when the content opens, `isService`
// only whether the popup is shown. With `openStageId` 120 and `isService` false, the content opens
// at stage 120 without a popup.
void ContentsOpenInfo::Describe(Fields& f) {
    f("id", id);
    f("eventIds", eventIds);
    f("infoLmk", infoLmk);
    f("isService", isService);
    f("memo", memo);
    f("nameLmk", nameLmk);
    f("openStageId", openStageId);
}

// The sequence of the elements is the data: {3, 1, 2} gives mission 3 first, so sorting the list
// would change the order of play.
void TutorialOrder::Describe(Fields& f) {
    f("tutorialOrders", tutorialOrders);
}

void DeemTutorial::Describe(Fields& f) {
    f("tutorialID", tutorialID);
}

}  // namespace ember::vantel
