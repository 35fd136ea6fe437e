/*
 * Gives names to the asset names that code hands to the sound manager, so that a call site does
 * not spell them out. The values are looked up as they stand, so a constant must match its asset's
 * name exactly.
 */
#pragma once

namespace ember {

/// The music and sounds that code plays by name. `GameVariables` has them too; they are declared
/// here because the controls of the layers below it play them as well.
struct SoundNames {
    // Compare these through std::string_view: == between two of the pointers compares addresses,
    // not letters.
    static constexpr const char* SoundName_BGMMAIN = "ZR_MainBGM_1";
    static constexpr const char* SoundName_BGMBATTLE = "ZR_Battle_BGM";
    // In the numbered constants, the number repeats the one that opens the asset's name, as in
    // BGM4 and 4.lose. There are none for 2, 3, 8 and 9.
    static constexpr const char* SoundName_BGM1 = "1.peaceful";
    static constexpr const char* SoundName_BGM4 = "4.lose";
    static constexpr const char* SoundName_BGM5 = "5.death";
    static constexpr const char* SoundName_BGM6 = "6.alone";
    static constexpr const char* SoundName_BGM7 = "7.dragon";
    static constexpr const char* SoundName_BGM10 = "10.for_glory";
    static constexpr const char* SoundName_BGM11 = "11.tovrin_chase";
    static constexpr const char* SoundName_BGM12 = "12.endless_storm";
    static constexpr const char* SoundName_BGM13 = "13.hostiles_inbound";
    static constexpr const char* SoundName_BGM14 = "14.executioner";
    static constexpr const char* SoundName_DebuffAttached = "Negative_Healing_01";
    static constexpr const char* SoundName_LevelUpNotice = "Angelical_Healing_01";
    // Here the final digit only tells the two notices apart and says nothing about the asset: 1 is
    // Heal_10 and 2 is Low_Heal_02.
    static constexpr const char* SoundName_PowerUpNotice1 = "Heal_10";
    static constexpr const char* SoundName_PowerUpNotice2 = "Low_Heal_02";
    static constexpr const char* SoundName_CommonNotice = "Low_Heal_01";
    // Shares its asset with SoundName_UIOpen, so replacing that asset changes both sounds.
    static constexpr const char* SoundName_EquipmentUpgradeSuccess = "ZR_UI_open";
    static constexpr const char* SoundName_EquipmentUpgradeFail = "Healing_Impact_08";
    // The same asset as SoundName_CommonNotice; to give one of them a new sound, change its value
    // here and not the asset.
    static constexpr const char* SoundName_SummonItem = "Low_Heal_01";
    static constexpr const char* SoundName_SummonLightning1 = "SFX_Summon_Lightning1";
    static constexpr const char* SoundName_SummonLightning2 = "Spell_Thunder_04";
    static constexpr const char* SoundName_AcquireDarkPower = "Spell_Shadow_Hit_01";
    static constexpr const char* SoundName_OfflineRewardPopup = "Healing_Impact_04";
    static constexpr const char* SoundName_TutorialRewardPanel = "Healing_Impact_02";
    static constexpr const char* SoundName_GameOverTomb = "Spell_Thunder_06";
    static constexpr const char* SoundName_AttackMiss = "Miss_03";
    static constexpr const char* SoundName_PlayerGetHurt = "Whoosh_Wand";
    // The same asset as SoundName_OfflineRewardPopup.
    static constexpr const char* SoundName_GameResultWin = "Healing_Impact_04";
    static constexpr const char* SoundName_DemonTownMinePickaxe = "Spell_Magic_03";
    static constexpr const char* SoundName_DemonTownMineBomb = "Spell_Fire_02";
    static constexpr const char* SoundName_Warning = "ZR_Warning";
    static constexpr const char* SoundName_Click = "ZR_Click";
    static constexpr const char* SoundName_UIOpen = "ZR_UI_open";
};

}  // namespace ember
