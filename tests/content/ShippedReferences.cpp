#include "tests/content/References.h"

namespace ember {

std::vector<Reference> ShippedReferences() {
    const Target item = RowOf("ItemInfoTable");
    const Target stage = RowOf("StageInfoTable");
    const Target monster = RowOf("MonsterInfoTable");
    const Target skill = RowOf("SkillInfoTable");

    return {
        {"ItemInfoTable", "SkillId", skill},
        Reference{"ItemInfoTable", "LinkId", skill}.When("LinkType", "SKILL_BOOK"),
        {"ManufactureInfoTable", "Id|MatId[1-5]", item},
        Reference{"DropInfoTable", "ItemId", item}.Required(),

        {"SkillInfoTable", "SoundName", AnySound()},
        {"SkillInfoTable", "EffectId1", RowOf("EffectInfoTable")},

        Reference{"StageInfoTable", "ThemeId", RowOf("ThemeInfoTable")}.Required(),
        {"StageInfoTable", "ActivateStageId", stage},
        {"StageInfoTable", "MonsterLv", RowOf("MonsterLevelInfoTable")},
        {"StageInfoTable", "(Boss)?DropItemGroupNo", GroupOf("DropInfoTable", "GroupNo")},
        {"StageInfoTable", "ArrangementIds", RowOf("StageArrangeInfoTable")},
        {"StageInfoTable", "MonsterIds|BossId", monster},
        {"StageInfoTable", "FirstRewardId", item},
        {"MonsterInfoTable", "skillIds", skill},
        {"MonsterInfoTable", "transformId", monster},
    };
}

}  // namespace ember
