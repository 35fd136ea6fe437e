#pragma once

namespace ember::GrowthSetUps {

// What a player of the refusal cases holds before a spend of the character's and the dolls' growth.

void SpendEveryStatPoint();
/// One level of the first stat upgrade, paid.
void BuyAStatUpgrade();
void OpenMystericPowers();
/// One acquisition of the first group, paid.
void AcquireAMystericPower();
void OpenDarkPowers();
void OpenSpecialEquipment();
/// The first step of the dark powers, with its first passive.
void AcquireADarkPower();
/// The first boss doll, with no hearts left to raise it.
void GiveBossDoll();
/// The first boss doll at the highest level of its evolution, which only an evolution lifts.
void GiveBossDollAtItsTop();

}  // namespace ember::GrowthSetUps
