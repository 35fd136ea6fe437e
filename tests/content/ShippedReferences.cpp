/*
 * Declares which columns of the game's tables must name something, and what. Each function returns
 * the references of one area, and the last function joins them into the list that the table check
 * applies. An entry in plain braces lets an empty cell or 0 pass, while one with `Required` does
 * not. A column may appear in several references, and its values must then satisfy each of them.
 */
#include "engine/animation/AnimationLibrary.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprites.h"
#include "tests/content/References.h"

namespace ember {

namespace {

using References = std::vector<Reference>;

References ItemReferences() {
    const Target item = RowOf("ItemInfoTable");
    // What LinkId means depends on the row's LinkType, so each link type gets a reference that
    // applies to its rows alone. A row with SKILL_BOOK, for example, must have the id of a skill
    // there, and 0 is a fault. Rows whose LinkType is not listed below are not checked by these.
    const auto link = [](std::string linkType, Target target) {
        return Reference{"ItemInfoTable", "LinkId", std::move(target)}
            .When("LinkType", std::move(linkType))
            .Required();
    };

    // A link to a group needs one row with that number, not a row whose key it is. GACHA_RUNE
    // holds a grade, so it is looked up in the Grade column of the runes. "Id|MatId[1-5]" covers
    // the Id column and five material columns: what is manufactured is itself an item, and so are
    // its materials.
    return {
        {"ItemInfoTable", "SkillId", RowOf("SkillInfoTable")},
        link("SUMMON_ITEM", GroupOf("SummonItemInfoTable", "GroupNo")),
        link("SUMMON_RUNE", GroupOf("SummonRuneInfoTable", "GroupNo")),
        link("SKILL_BOOK", RowOf("SkillInfoTable")),
        link("GACHA_ITEM", GroupOf("GachaItemBoxInfoTable", "GroupNo")),
        link("GACHA_RUNE", GroupOf("RuneInfoTable", "Grade")),
        link("GACHA_DOLL", GroupOf("GachaDollBoxInfoTable", "GroupNo")),
        link("STAT_BOOK", RowOf("StatBookInfoTable")),
        link("SKILL_STONE", RowOf("SkillStoneInfoTable")),
        link("RUNE", RowOf("RuneInfoTable")),

        {"ManufactureInfoTable", "Id|MatId[1-5]", item},
        {"CollectionInfoTable", "ItemId", item},
        {"ShowcaseInfoTable", "Id", item},
        {"StoreInfoTable", "PaidItemId", item},
        {"StoreInfoTable", "ActivateId", RowOf("StoreInfoTable")},
        Reference{"SummonRuneInfoTable", "RuneId", RowOf("RuneInfoTable")}.Required(),
        Reference{"GachaDollBoxInfoTable", "DollId", RowOf("DollInfoTable")}.Required(),
    };
}

/// What is paid or given. Every row has one, so none may be empty.
References PriceAndRewardReferences() {
    // The second text is a pattern for whole column names. "(Add)?RewardId" covers RewardId and
    // AddRewardId, and "MakingCostId|ItemId" covers two unrelated columns. A pattern that fits no
    // column of its table stops the check with an error, so an entry must be changed along with a
    // renamed column.
    constexpr std::pair<const char*, const char*> COLUMNS[] = {
        {"AchievementInfoTable", "RewardId"},
        {"AttendanceInfoTable", "RewardItemId"},
        {"BlackMarketInfoTable", "ItemId"},
        {"BossDollPassiveInfoTable", "LevelUpCostId"},
        {"DollCollectionInfoTable", "RewardId"},
        {"DrawEventInfoTable", "ItemId"},
        {"DropInfoTable", "ItemId"},
        {"EventInfoTable", "(Add)?RewardId"},
        {"FoodInfoTable", "MakingCostId|ItemId"},
        {"GachaItemBoxInfoTable", "ItemId"},
        {"MissionInfoTable", "RewardId"},
        {"OrdealDungeonBuffInfoTable", "CostId"},
        {"QuestInfoTable", "RewardId"},
        {"RaidRewardInfoTable", "RewardId"},
        {"RelicInfoTable", "costId"},
        {"RuneCollectionInfoTable", "RewardId"},
        {"SiegeRewardInfoTable", "RewardId"},
        {"SkillStoneCollectionInfoTable", "RewardId"},
        {"StoreInfoTable", "SellItemId"},
        {"SummonItemInfoTable", "ItemId"},
        {"UseItemEventInfoTable", "RewardId"},
    };

    References references;
    for (const auto& [table, columns] : COLUMNS) {
        // `Required` returns a changed copy, and it is that copy which is stored.
        references.push_back(Reference{table, columns, RowOf("ItemInfoTable")}.Required());
    }
    return references;
}

References GrowthReferences() {
    // ActivateRelicType points back into its own table, at any row with that RelicType.
    // "ArousalType[0-9]+" takes in further numbered columns without a change here. Only the
    // passive types of DarkPowerInfoTable must be filled in; the other columns may stay empty.
    return {
        {"SkillInfoTable", "SoundName", AnySound()},
        {"SkillInfoTable", "EffectId1", RowOf("EffectInfoTable")},
        {"SkillInfoTable", "ArousalType[0-9]+", GroupOf("SkillArousalStatInfoTable", "ArousalType")},
        {"SkillStoneInfoTable", "SkillId", RowOf("SkillInfoTable")},
        {"SkillStoneCollectionInfoTable", "SkillStoneId", RowOf("SkillStoneInfoTable")},
        {"RuneCollectionInfoTable", "RuneId", RowOf("RuneInfoTable")},
        {"RelicInfoTable", "ActivateRelicType", GroupOf("RelicInfoTable", "RelicType")},
        Reference{"DarkPowerInfoTable", "PassiveType[1-3]", RowOf("UserPassiveInfoTable")}.Required(),
    };
}

References CompanionReferences() {
    const Target soldier = RowOf("SoldierInfoTable");

    // An aide names a group of artifacts and a phantom names stat types, so for both it is enough
    // that the value occurs in the other table's column. The remaining entries name a row by its
    // key.
    return {
        {"DollCollectionInfoTable", "DollId", RowOf("DollInfoTable")},
        {"AideInfoTable", "ArtifactGroupNo", GroupOf("ArtifactInfoTable", "GroupNo")},
        {"PotionInfoTable", "AideId", RowOf("AideInfoTable")},
        {"PhantomInfoTable", "PassiveStatType[1-5]", GroupOf("PhantomPassiveInfoTable", "StatType")},
        {"SoldierTraitInfoTable", "SoldierId", soldier},
        {"SoulStoneInfoTable", "SoldierId", soldier},
        {"MonsterRelationshipInfoTable", "MonsterId", RowOf("MonsterInfoTable")},
    };
}

References StageReferences() {
    const Target item = RowOf("ItemInfoTable");
    const Target stage = RowOf("StageInfoTable");
    const Target monster = RowOf("MonsterInfoTable");

    // Themes and stages are tied in both directions: a theme's Id must occur as the ThemeId of
    // some stage, and each stage must name a theme that exists. A theme without stages is
    // therefore a fault too. "(Boss)?DropItemGroupNo" covers the normal and the boss column, and
    // both name a group of drops rather than one row. In columns that hold lists, such as those of
    // monsters, each element is looked up by itself.
    return {
        {"ThemeInfoTable", "Id", GroupOf("StageInfoTable", "ThemeId")},
        {"ThemeInfoTable", "EnterCostId", item},
        Reference{"StageInfoTable", "ThemeId", RowOf("ThemeInfoTable")}.Required(),
        Reference{"StageInfoTable", "MonsterLv", RowOf("MonsterLevelInfoTable")}.Required(),
        {"StageInfoTable", "ActivateStageId", stage},
        {"StageInfoTable", "(Boss)?DropItemGroupNo", GroupOf("DropInfoTable", "GroupNo")},
        {"StageInfoTable", "ArrangementIds", RowOf("StageArrangeInfoTable")},
        {"StageInfoTable", "MonsterIds|BossId", monster},
        {"StageInfoTable", "FirstRewardId", item},
        {"MonsterInfoTable", "skillIds", RowOf("SkillInfoTable")},
        {"MonsterInfoTable", "transformId", monster},
        Reference{"SiegeRewardInfoTable", "ActivateStageId", stage}.Required(),
    };
}

References TrainingReferences() {
    const Target item = RowOf("ItemInfoTable");
    const Target skill = RowOf("SkillInfoTable");
    // MissionSubValue has a different meaning for each mission type, so a reference is bound to
    // the one type it is made for. There it must be filled in, and other types are left alone.
    const auto subject = [](std::string missionType, Target target) {
        return Reference{"TrainingMissionInfoTable", "MissionSubValue", std::move(target)}
            .When("MissionType", std::move(missionType))
            .Required();
    };

    // BUY_ITEM holds the id of the item bought and not of the store's row, so it is looked up
    // among the SellItemId values. Both skill missions share one target. The three reward columns
    // are not required, so a mission may leave some of them empty.
    return {
        {"TrainingMissionInfoTable", "RewardId[1-3]", item},
        subject("MANUFACTURE_ITEM", RowOf("ManufactureInfoTable")),
        subject("EQUIP_ITEM", item),
        subject("BUY_ITEM", GroupOf("StoreInfoTable", "SellItemId")),
        subject("LEARN_SKILL", skill),
        subject("EQUIP_SKILL", skill),
        subject("ARRIVE_STAGE", RowOf("StageInfoTable")),
    };
}

/// A sprite whose name the code builds around a cell, as in "ui_icon_{0}_extended".
Target SpriteNamed(const std::string& atlas, const std::string& pattern) {
    // The pattern goes into the description with its own placeholder unfilled, and the value
    // follows in the fault: "there is no PublicAtlas sprite ui_icon_{0}_extended for slime".
    return Matching(Format("{0} sprite {1} for", atlas, pattern), [=](const std::string& name) {
        return Sprites::HasSprite(atlas, Format(pattern, name));
    });
}

References IconReferences() {
    // Columns whose every row needs an icon in PublicAtlas. They are kept apart from the list
    // below, which has other atlases, templates and cells that may be empty.
    constexpr std::pair<const char*, const char*> COLUMNS[] = {
        {"AideInfoTable", "ResName"},
        {"ArtifactInfoTable", "ResName"},
        {"AttendanceInfoTable", "ResName"},
        {"BossDollInfoTable", "IconResName"},
        {"BossDollPassiveInfoTable", "ResName"},
        {"DollInfoTable", "IconResName"},
        {"EffectInfoTable", "ResName"},
        {"FoodInfoTable", "ResName"},
        {"ItemInfoTable", "ResName"},
        {"PhantomInfoTable", "IconResName"},
        {"PhantomPassiveInfoTable", "ResName"},
        {"PotionInfoTable", "ResName"},
        {"RelicInfoTable", "IconResName"},
        {"RuneInfoTable", "ResName"},
        {"SkillInfoTable", "IconResName"},
        {"SkillStoneInfoTable", "ResName"},
        {"SoldierInfoTable", "IconResName"},
        {"SoulStoneInfoTable", "ResName"},
        {"SpecialRelicInfoTable", "IconResName"},
        {"StatUpgradeInfoTable", "ResName"},
        {"StoreInfoTable", "ResName"},
        {"ThemeInfoTable", "IconResName"},
        {"TraitInfoTable", "ResName"},
        {"UserPassiveInfoTable", "ResName"},
    };

    const Target icon = SpriteIn("PublicAtlas");
    // The icons of dolls, food, phantoms and special relics also stand in the list above. Their
    // names must therefore exist in two atlases, the one given here and PublicAtlas. For phantoms,
    // ResName is a template and IconResName a sprite, so the two columns are not interchangeable.
    References references{
        {"BlackMarketInfoTable", "ResName", icon},
        {"MonsterInfoTable", "ResName", SpriteNamed("PublicAtlas", "ui_icon_{0}_extended")},
        Reference{"DollInfoTable", "IconResName", SpriteIn("DollIconAtlas")}.Required(),
        Reference{"FoodInfoTable", "ResName", SpriteIn("FoodAtlas")}.Required(),
        Reference{"PhantomInfoTable", "IconResName", SpriteIn("PhantomAtlas")}.Required(),
        Reference{"SpecialRelicInfoTable", "IconResName", SpriteIn("SpecialRelicAtlas")}.Required(),
        // The models that pose in the growth screens and follow the demon.
        Reference{"PhantomInfoTable", "ResName", AnyTemplate()}.Required(),
        Reference{"RelicInfoTable", "PrefabResName", AnyTemplate()}.Required(),
        Reference{"BossDollInfoTable", "PrefabResName", AnyTemplate()}.Required(),
        Reference{"SpecialEquipmentInfoTable", "ResName", SpriteIn("SpecialEquipmentAtlas")}.Required(),
    };
    for (const auto& [table, columns] : COLUMNS) {
        references.push_back(Reference{table, columns, icon}.Required());
    }
    return references;
}

/// What a monster wears, the effects of the skills and the lands behind the fight.
References BattleArtReferences() {
    const Target tile = SpriteIn("TileAtlas");
    // AniName must be a state of the controller called "demon". If that controller is missing, the
    // answer is no for every name, so each skill that names an animation is reported instead of a
    // null pointer being followed.
    const Target demonState = Matching("state of the demon", [](const std::string& name) {
        const AnimatorController* demon = AnimationLibrary::Shared().FindController("demon");
        return demon && demon->FindState(name);
    });

    // A monster's one ResName serves several lookups. For "slime" there must be a sprite slime in
    // MonsterAtlas and a controller slime, and the icon references also ask for
    // ui_icon_slime_extended. A skill may do without an effect or an animation.
    References references{
        Reference{"MonsterInfoTable", "ResName", SpriteIn("MonsterAtlas")}.Required(),
        Reference{"MonsterInfoTable", "ResName", AnyController()}.Required(),
        {"SkillInfoTable", "FxName", AnyTemplate()},
        {"SkillInfoTable", "AniName", demonState},
        Reference{"SoldierInfoTable", "ResName", AnyTemplate()}.Required(),
    };
    // Both tables have the same two art columns and get the same rules. None is required, so a row
    // may leave its art empty.
    for (const char* table : {"ThemeInfoTable", "StageInfoTable"}) {
        references.push_back({table, "TileResName", tile});
        references.push_back({table, "BackgroundResName", tile});
        // One background name stands for four sprites in TileAtlas: "forest" needs forest itself,
        // from the reference above, and forest_sky, forest_far and forest_near from these.
        for (const char* layer : {"{0}_sky", "{0}_far", "{0}_near"}) {
            references.push_back({table, "BackgroundResName", SpriteNamed("TileAtlas", layer)});
        }
    }
    return references;
}

}  // namespace

std::vector<Reference> ShippedReferences() {
    References all;
    // A new group of references takes effect only when it is added to this list. The order decides
    // in which order the faults of a row are reported.
    for (const References& some :
         {ItemReferences(), PriceAndRewardReferences(), GrowthReferences(), CompanionReferences(),
          StageReferences(), TrainingReferences(), IconReferences(), BattleArtReferences()}) {
        // The elements of an initializer list are constant, so the references are copied and
        // cannot be moved out.
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace ember
