/*
 * Words a companion skill as a description and a cool time, in three ways that differ in where the
 * parameters come from and which cool time wins. `General` passes the whole parameter list, chosen
 * by the skill's upgrade flag. `Wing` and `Ego` look the skill type up in a switch that gives an
 * `Arguments` recipe, and `ByType` turns that recipe into texts. The functions share no state, and
 * an empty string stands for a text that isn't shown.
 */
#include "screens/soul/CompanionSkillTexts.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "tables/shared/CompanionRows.h"

namespace ember::CompanionSkillTexts {

namespace {

using vantel::SoulSkillType;

constexpr TextId COOL_TIME_TEXT{13304};

/// Which parameters a skill type's description takes: the first `count`, from the row or from the level, and
/// the one that gives its cool time.
struct Arguments {
    // False reads the skill's own `skillParams`, which are the same at every level; true reads the
    // list the caller passes for the level.
    bool fromLevel = false;
    int count = 0;
    // A zero-based index into the same list the description uses. It may lie within the first
    // `count`, in which case the value serves both texts.
    std::optional<int> coolTimeParam;
};

std::string CoolTimeText(float seconds) {
    return Localization::Dev(COOL_TIME_TEXT, seconds);
}

/// The parameter, or 0 where the row has fewer than its text asks for.
float ParamAt(const std::vector<float>& params, size_t index) {
    return index < params.size() ? params[index] : 0.0f;
}

/// The text with the first `count` parameters, then formatted once more with none, as the game's texts
/// expect.
std::string Describe(const vantel::SoulSkillData& skill, const std::vector<float>& params, size_t count) {
    // Exactly `count` arguments are built whatever the list's length: a count of 6 over four
    // parameters gives those four and then two zeros.
    std::vector<FormatArgument> arguments;
    for (size_t i = 0; i < count; ++i) {
        arguments.emplace_back(ParamAt(params, i));
    }
    const std::string once = FormatList(Localization::Dev(skill.descLmk), arguments);
    return FormatList(once, {});
}

// The recipe for a wing's skill type. A new type needs a case here, or its description comes out
// empty.
std::optional<Arguments> WingArguments(SoulSkillType type) {
    switch (type) {
        case SoulSkillType::FireFury:
        case SoulSkillType::EncroachingAbyss:
            // Cases without `fromLevel` read the skill's fixed parameters, so their description
            // doesn't change with the level.
            return Arguments{.count = 5};
        case SoulSkillType::WaterFury:
        case SoulSkillType::WindFury:
        case SoulSkillType::BloodPower:
            return Arguments{.count = 6};
        case SoulSkillType::EarthFury:
        case SoulSkillType::RealEncroachingAbyss:
            return Arguments{.count = 7};
        case SoulSkillType::BerserkerPower:
            return Arguments{.count = 8};
        case SoulSkillType::ExcessiveBleeding:
            return Arguments{.count = 4};
        case SoulSkillType::MoonlightFavor:
        case SoulSkillType::BloodTime:
            return Arguments{.count = 3};
        case SoulSkillType::BrilliantDarkness:
            return Arguments{.count = 2};
        case SoulSkillType::DevilsBlessing:
        case SoulSkillType::LightningStrike:
            // From here on the level's parameters are used, so the text changes as the wing is
            // upgraded.
            return Arguments{.fromLevel = true, .count = 6};
        case SoulSkillType::IceSnakeBreath:
            return Arguments{.fromLevel = true, .count = 2};
        case SoulSkillType::EternalRest:
            return Arguments{.fromLevel = true, .count = 3};
        case SoulSkillType::ShadowAfterimage:
            return Arguments{.fromLevel = true, .count = 9};
        case SoulSkillType::GreedyChain:
            // The description takes parameters 0 to 4, and parameter 0 is also shown as the cool
            // time.
            return Arguments{.fromLevel = true, .count = 5, .coolTimeParam = 0};
        case SoulSkillType::BoneFlappingWings:
            return Arguments{.fromLevel = true, .count = 3, .coolTimeParam = 0};
        case SoulSkillType::DragonBlessing:
            return Arguments{.fromLevel = true, .count = 4, .coolTimeParam = 0};
        case SoulSkillType::ImmortalWingSkill:
            return Arguments{.fromLevel = true, .count = 1, .coolTimeParam = 0};
        case SoulSkillType::DarkEmbrace:
            return Arguments{.fromLevel = true, .count = 7, .coolTimeParam = 0};
        case SoulSkillType::IronWallDefense:
            // Here the cool time is the second parameter, not the first.
            return Arguments{.fromLevel = true, .count = 4, .coolTimeParam = 1};
        default:
            return std::nullopt;
    }
}

// The recipe for an ego's skill type. Each case reads the level's parameters, so the skill's own
// list is never used for an ego.
std::optional<Arguments> EgoArguments(SoulSkillType type) {
    switch (type) {
        case SoulSkillType::RuinousSuddenAttack:
            return Arguments{.fromLevel = true, .count = 10, .coolTimeParam = 0};
        case SoulSkillType::SilentJudge:
        case SoulSkillType::IcePetals:
        case SoulSkillType::FunnyDemonFire:
        case SoulSkillType::DarknessRequiem:
            return Arguments{.fromLevel = true, .count = 4, .coolTimeParam = 0};
        case SoulSkillType::EndlessWinter:
        case SoulSkillType::BlindingShuriken:
            return Arguments{.fromLevel = true, .count = 6, .coolTimeParam = 0};
        case SoulSkillType::GreedyIronMace:
            // With no `coolTimeParam`, the cool time can only come from the skill's own
            // `coolTime`, which `Ego` fills in.
            return Arguments{.fromLevel = true, .count = 8};
        case SoulSkillType::PhantomRush:
            // Index 4 is the last of the five parameters the description takes.
            return Arguments{.fromLevel = true, .count = 5, .coolTimeParam = 4};
        case SoulSkillType::PainLiberation:
            return Arguments{.fromLevel = true, .count = 6};
        case SoulSkillType::GreatTreeBrand:
            return Arguments{.fromLevel = true, .count = 7};
        case SoulSkillType::SoulPunishment:
            return Arguments{.fromLevel = true, .count = 6, .coolTimeParam = 1};
        case SoulSkillType::LycanSkill:
            return Arguments{.fromLevel = true, .count = 7, .coolTimeParam = 0};
        default:
            return std::nullopt;
    }
}

/// A description and cool time by a skill type's arguments; none for a type that has none.
SkillTexts ByType(const vantel::SoulSkillData& skill, const std::vector<float>& levelParams,
                  const std::optional<Arguments>& arguments) {
    if (!arguments) {
        // Both texts stay empty for an unlisted type; `Wing` and `Ego` can still add the skill's
        // own cool time afterwards.
        return {};
    }
    // One list serves both the description and the cool time, so the two can't mix level and fixed
    // values.
    const std::vector<float>& params = arguments->fromLevel ? levelParams : skill.skillParams;
    SkillTexts texts{.description = Describe(skill, params, static_cast<size_t>(arguments->count))};
    if (arguments->coolTimeParam) {
        texts.coolTime = CoolTimeText(ParamAt(params, static_cast<size_t>(*arguments->coolTimeParam)));
    }
    return texts;
}

}  // namespace

SkillTexts General(const vantel::SoulSkillData& skill, const std::vector<float>& levelParams) {
    // The flag on the skill, not its type, decides here whether the level matters.
    const std::vector<float>& params = skill.hasUpgradeData ? levelParams : skill.skillParams;
    SkillTexts texts;
    if (skill.coolTime > 0) {
        texts.coolTime = CoolTimeText(skill.coolTime);
    }
    // The parameter comes second so that it replaces the fixed time: with a `coolTime` of 30, a
    // `coolTimeIndex` of 2 and parameters 5, 10 and 20, the text shows 20.
    if (skill.coolTimeIndex >= 0) {
        texts.coolTime = CoolTimeText(ParamAt(params, static_cast<size_t>(skill.coolTimeIndex)));
    }
    // The count is the list's own size, so no zeros are added here, unlike for a count from a
    // switch.
    texts.description = Describe(skill, params, params.size());
    return texts;
}

SkillTexts Wing(const vantel::SoulSkillData& skill, const std::vector<float>& levelParams) {
    SkillTexts texts = ByType(skill, levelParams, WingArguments(skill.soulSkillType));
    // Overwrites a time taken from a parameter: a parameter of 12 and a `coolTime` of 20 show 20.
    // Moving this before `ByType` would lose it, as that call sets the whole struct.
    if (skill.coolTime > 0) {
        texts.coolTime = CoolTimeText(skill.coolTime);
    }
    return texts;
}

SkillTexts Ego(const vantel::SoulSkillData& skill, const std::vector<float>& levelParams) {
    SkillTexts texts = ByType(skill, levelParams, EgoArguments(skill.soulSkillType));
    // The reverse of `Wing`: the skill's own time only fills a gap, so a parameter of 12 and a
    // `coolTime` of 20 show 12.
    if (texts.coolTime.empty() && skill.coolTime > 0) {
        texts.coolTime = CoolTimeText(skill.coolTime);
    }
    return texts;
}

}  // namespace ember::CompanionSkillTexts
