#pragma once

namespace ember::GrowthSetUps {

// What a player of the refusal cases holds before a spend of the character's and the dolls' growth.

void SpendEveryStatPoint();
/// One level of the first stat upgrade, paid.
void BuyAStatUpgrade();
void OpenMystericPowers();
void OpenTraits();
void OpenAides();
/// With the first soldier, whom the panel would grant on its first opening.
void OpenSoldiers();
/// One acquisition of the first group, paid.
void AcquireAMystericPower();
void OpenDarkPowers();
/// The ordeal tower is open, and its monthly reset is already made.
void OpenOrdealDungeon();
/// The tower is open, with enough clears for its first buff.
void OpenOrdealBuffs();
/// The tower is open, its climb has passed the floor from which the reset scroll may be used.
void ClimbOrdealPastTheScrollFloor();
/// The tower started afresh some way below the best floor, so that its first floors can be skipped.
void StartTheOrdealAfreshBelowTheBest();
void OpenSpecialEquipment();
/// The first step of the dark powers, with its first passive.
void AcquireADarkPower();
/// The first boss doll, with no hearts left to raise it.
void GiveBossDoll();
/// The first boss doll at the highest level of its evolution, which only an evolution lifts.
void GiveBossDollAtItsTop();
/// The first boss raid, open and fought once on an earlier day, so that its entry of the day is left.
void OpenTheFirstRaid();
/// The final tower is open with its first floor cleared, today's tickets are spent and the day's ads remain.
void SpendTheFinalTowerTickets();
/// The awakening open, with the six ability slots of the first class filled, which it asks first.
void FillTheFirstClassAbilities();
/// The training done and the server arena open, with the day's free refreshes, ad tickets and tries all left.
void OpenServerArena();
/// Far enough into the second hour that the phantoms, the monster bonds, the kitchen and the relics are open.
void OpenDollGrowth();
/// Those open, and the special relics too.
void OpenSpecialRelics();
/// Those open, with the first bond owned and as many copies as its first upgrade takes.
void GiveBondCopies();
/// Those open, with enough of the first food for one cook.
void GiveFoodToCook();

/// The skill stones open, with a stone of every grade-1 kind.
void OpenSkillStones();
/// The black market open, with the day's offers drawn.
void OpenBlackMarket();
/// The orbs open, with the first orb, all of whose enchant tries are left.
void OpenOrbs();
/// Alchemy open: the player at its level.
void OpenAlchemy();
/// The hidden temple open, with no orb held.
void OpenHiddenTemple();
/// The orbs open, with the first orb, one of whose enchant tries is spent.
void OpenOrbsWithATrySpent();

/// The souls, the demon wing and the demon ego open, no step of theirs taken yet.
void OpenTheDemonTracks();
/// The carriages and the beast demons open, with no beast demon held.
void OpenTheBeastDemons();
/// Those open, with the first carriage held and no copy of it to spare.
void GiveACarriage();
/// Those open, with one whole beast demon held.
void GiveABeastDemon();
/// The soul tower open with its first floor cleared, today's tries spent and no key held.
void SpendTheSoulTowerTries();

/// Two grade-5 rings at +30: one to take in the other's options.
void GiveRunesToInherit();

}  // namespace ember::GrowthSetUps
