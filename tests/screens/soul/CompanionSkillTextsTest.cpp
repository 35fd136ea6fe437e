/*
 * Checks the description and the cooldown text built for companion skills by three rules, one for
 * souls, one for wings and one for egos. Each test builds a skill row, hands it to a rule with a
 * list of level parameters, and compares the finished words. The row's own parameters are single
 * digits and the level's are tens, so the figures in a text tell which list they came from.
 */
#include <gtest/gtest.h>

#include <span>

#include "screens/soul/CompanionSkillTexts.h"
#include "tables/shared/CompanionRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using vantel::SoulSkillType;

/// "Tries {0} · Successes {1} · Failures {2}": three places to show which parameters went in.
constexpr TextId THREE_PLACES{10589};
// The parameter at index i is i + 1 here and 10 * (i + 1) in LEVEL, so a 3 and a 30 both mean
// index 2, read from different lists.
const std::vector<float> FIXED{1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<float> LEVEL{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

class CompanionSkillTextsTest : public EngineTest {
protected:
    // The expected strings are finished words, so the texts must be loaded before a rule fills in
    // a template.
    CompanionSkillTextsTest() { LoadShippedTexts(); }

    // A coolTimeIndex of -1 names no parameter, which leaves the row's own coolTime to be shown.
    static vantel::SoulSkillData Skill(SoulSkillType type, float coolTime = 0, int coolTimeIndex = -1,
                                       bool hasUpgradeData = false) {
        return {.coolTime = coolTime,
                .coolTimeIndex = coolTimeIndex,
                .descLmk = THREE_PLACES,
                .hasUpgradeData = hasUpgradeData,
                .skillParams = FIXED,
                .soulSkillType = type};
    }

    struct Case {
        SoulSkillType type;
        float coolTime;
        std::string description;
        std::string coolTimeText;
    };

    using Rule = CompanionSkillTexts::SkillTexts (*)(const vantel::SoulSkillData&, const std::vector<float>&);

    static void ExpectTexts(Rule rule, std::span<const Case> cases) {
        for (const Case& c : cases) {
            const auto texts = rule(Skill(c.type, c.coolTime), LEVEL);
            EXPECT_EQ(texts.description, c.description) << EnumName(c.type);
            EXPECT_EQ(texts.coolTime, c.coolTimeText) << EnumName(c.type);
        }
    }

    static std::string Described(float a, float b, float c) {
        return "Tries " + Number(a) + " · Successes " + Number(b) + " · Failures " + Number(c);
    }
    static std::string Number(float value) { return std::to_string(static_cast<int>(value)); }
    static std::string CoolTime(int seconds) { return "Cooldown " + std::to_string(seconds) + "s"; }
};

TEST_F(CompanionSkillTextsTest, ASoulSkillTakesItsFixedOrItsLevelsParametersAndACoolTimeParameterWins) {
    // Index 2 picks the third parameter, so the cooldown is 3 from FIXED, or 30 from LEVEL once
    // hasUpgradeData is set. The row's 10 loses both times.
    const auto fixed = CompanionSkillTexts::General(Skill(SoulSkillType::FireFury, 10, 2), LEVEL);
    EXPECT_EQ(fixed.description, Described(1, 2, 3));
    EXPECT_EQ(fixed.coolTime, CoolTime(3));

    const auto levelled = CompanionSkillTexts::General(Skill(SoulSkillType::FireFury, 10, 2, true), LEVEL);
    EXPECT_EQ(levelled.description, Described(10, 20, 30));
    EXPECT_EQ(levelled.coolTime, CoolTime(30));

    EXPECT_EQ(CompanionSkillTexts::General(Skill(SoulSkillType::FireFury, 10), LEVEL).coolTime, CoolTime(10));
    // Index 0 is a real parameter and must not be taken for "none": it gives 1, not the row's 10.
    EXPECT_EQ(CompanionSkillTexts::General(Skill(SoulSkillType::FireFury, 10, 0), LEVEL).coolTime,
              CoolTime(1));
    EXPECT_EQ(CompanionSkillTexts::General(Skill(SoulSkillType::FireFury), LEVEL).coolTime, "");
}

TEST_F(CompanionSkillTextsTest, AWingTakesItsArgumentsByTypeAndItsRowsCoolTimeWins) {
    // FireFury reads the fixed list here. IronWallDefense falls back to its second level
    // parameter, 20, while the row has no cooldown, and yields to the row's 12.
    const Case cases[] = {
        {SoulSkillType::FireFury, 0, Described(1, 2, 3), ""},
        {SoulSkillType::IronWallDefense, 0, Described(10, 20, 30), CoolTime(20)},
        {SoulSkillType::IronWallDefense, 12, Described(10, 20, 30), CoolTime(12)},
        {SoulSkillType::GreedyChain, 0, Described(10, 20, 30), CoolTime(10)},
        {SoulSkillType::SilentJudge, 5, "", CoolTime(5)},
    };
    ExpectTexts(&CompanionSkillTexts::Wing, cases);
}

TEST_F(CompanionSkillTextsTest, AnEgoTakesItsLevelsParametersAndItsTypesCoolTimeParameterWins) {
    // The order is the reverse of the wing's: PhantomRush shows its fifth parameter, 50, although
    // the row says 8. A type without such a parameter keeps the row's 8.
    const Case cases[] = {
        {SoulSkillType::PhantomRush, 8, Described(10, 20, 30), CoolTime(50)},
        {SoulSkillType::SoulPunishment, 0, Described(10, 20, 30), CoolTime(20)},
        {SoulSkillType::GreedyIronMace, 8, Described(10, 20, 30), CoolTime(8)},
        {SoulSkillType::FireFury, 8, "", CoolTime(8)},
    };
    ExpectTexts(&CompanionSkillTexts::Ego, cases);
}

TEST_F(CompanionSkillTextsTest, AParameterThatTheRowLacksCountsAsNothing) {
    vantel::SoulSkillData skill = Skill(SoulSkillType::IronWallDefense);
    // One parameter is given where three are shown, and the cooldown wants the second. Missing
    // ones read as 0, so the text is "Cooldown 0s" and not empty.
    const auto texts = CompanionSkillTexts::Wing(skill, {7});
    EXPECT_EQ(texts.description, Described(7, 0, 0));
    EXPECT_EQ(texts.coolTime, CoolTime(0));
}

}  // namespace
}  // namespace ember
