/*
 * Covers what a player can do with artifacts: gain copies, upgrade, polish, compose and draw from
 * boxes. The first copy makes an artifact owned and later ones are kept as spares, which polishing
 * and composing use up. Tests often write a count or level straight into the records to reach a
 * state quickly, then let a rule check, change and mark it. Composing everything at once is
 * measured twice, by the number of saves it asks for and against the same work done one step at a
 * time.
 */
#include <climits>
#include <map>
#include <memory>

#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/CountingServices.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using enum StatType;

constexpr int64_t SLUSH = GameVariables::UpgradeArtifactCostId;
constexpr int64_t GOLD = GameVariables::PolishingArtifactCostId;
constexpr int64_t NORMAL_BOX = 7701;
constexpr int64_t MAGIC_BOX = 7702;
constexpr int64_t OTHER_BOX = 7703;

// Group 1 has every grade; group 2 lacks grade 3. Ids are group * 10 + grade.
class ArtifactRulesTest : public PlayerTest {
protected:
    // The rows carry no main stat, so ADD_HP shows what owning gives: 10 for an artifact at level
    // 1 and 1 more for each further level.
    ArtifactRulesTest() {
        ReplaceRows(TableManager::ArtifactInfoTable(), {});
        for (const int64_t id : {11, 12, 13, 14, 15, 21, 22}) {
            PutRows(TableManager::ArtifactInfoTable(), {{.Id = id,
                                                         .GroupNo = static_cast<int>(id / 10),
                                                         .Grade = static_cast<int>(id % 10),
                                                         .EndawmentStatType1 = ADD_HP,
                                                         .EndawmentStatValue1 = 10,
                                                         .AddEndawmentStatValue1 = 1}});
        }
        // A box is recognised by its link type, and its link id picks the range of grades.
        // OTHER_BOX has a link id that would fit but the wrong type, so it has to be refused.
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = NORMAL_BOX, .LinkType = ItemLinkType::GACHA_ARTIFACT, .LinkId = 1},
                 {.Id = MAGIC_BOX, .LinkType = ItemLinkType::GACHA_ARTIFACT, .LinkId = 2},
                 {.Id = OTHER_BOX, .LinkType = ItemLinkType::GACHA_DOLL, .LinkId = 1}});
    }

    // The loop runs copies + 1 times because the first copy goes into owning the artifact.
    // OwnCopies(12, 7) leaves 7 spares and OwnCopies(12, 0) none, provided the artifact was not
    // owned before.
    void OwnCopies(int64_t id, int copies) {
        for (int copy = 0; copy <= copies; ++copy) {
            artifacts.AddArtifact(id);
        }
    }

    ArtifactRules& artifacts = state.Artifacts();
    UpgradeArtifactErrorType upgradeError{};
    PolishingArtifactErrorType polishingError{};
    ComposeArtifactErrorType composeError{};
};

TEST_F(ArtifactRulesTest, TheFirstCopyIsOwnedAndTheNextAreSpares) {
    ExpectChangesMarked([&] { artifacts.AddArtifact(12); });
    EXPECT_EQ(artifacts.GetArtifactLevel(12), 1);
    EXPECT_EQ(artifacts.GetArtifactCount(12), 0);
    EXPECT_EQ(state.Aides().GetTotalAideAndArtifactStat(ADD_HP), 10);

    // The second copy raises the spares from 0 to 1 and leaves the stat at 10, since spares do not
    // endow.
    artifacts.AddArtifact(12);
    EXPECT_EQ(artifacts.GetArtifactCount(12), 1);
    EXPECT_EQ(state.Aides().GetTotalAideAndArtifactStat(ADD_HP), 10);
}

// The count stops at INT_MAX; one more would overflow a signed int.
TEST_F(ArtifactRulesTest, ACopyOverTheMostSparesASaveCanHoldKeepsTheMost) {
    artifacts.AddArtifact(12);
    records.artifactMap.At(12).Count = INT_MAX;
    artifacts.AddArtifact(12);
    EXPECT_EQ(artifacts.GetArtifactCount(12), INT_MAX);
}

TEST_F(ArtifactRulesTest, AnUpgradeIsCheckedAndRaisesTheLevel) {
    // An unknown artifact costs the largest int instead of 0, so it cannot pass for a free
    // upgrade.
    EXPECT_EQ(artifacts.GetUpgradeArtifactCostValue(99), std::numeric_limits<int>::max());
    OwnCopies(13, 0);
    records.artifactMap.At(13).Level = 5;
    EXPECT_EQ(artifacts.GetUpgradeArtifactCostValue(13), 3200);

    // 3199 is one short and 3200 exactly enough, which pins the comparison at its edge.
    Give(SLUSH, 3199);
    ExpectNoChange([&] { EXPECT_FALSE(artifacts.UpgradeArtifact(13, upgradeError)); });
    EXPECT_EQ(upgradeError, UpgradeArtifactErrorType::NOT_ENOUGH_COST);

    Give(SLUSH, 3200);
    ExpectChangesMarked([&] { EXPECT_TRUE(artifacts.UpgradeArtifact(13, upgradeError)); });
    // The upgrade goes from level 5 to 6 and sums the stats again: 10 plus five levels past the
    // first.
    EXPECT_EQ(state.Aides().GetTotalAideAndArtifactStat(ADD_HP), 10 + 5);

    records.artifactMap.At(13).Level = GameVariables::MaxArtifactUpgradeLevel;
    EXPECT_FALSE(artifacts.CanUpgradeArtifact(13, upgradeError));
    EXPECT_EQ(upgradeError, UpgradeArtifactErrorType::MAX_UPGRADE_LEVEL);
}

TEST_F(ArtifactRulesTest, PolishingUsesASpareAndNeverFailsAtLevelZero) {
    OwnCopies(12, 0);
    Give(GOLD, 100'000'000);
    // There is gold in plenty, so the missing spare is what refuses the polish.
    ExpectNoChange([&] {
        int result = 0;
        EXPECT_FALSE(artifacts.PolishingArtifact(12, result, polishingError));
    });
    EXPECT_EQ(polishingError, PolishingArtifactErrorType::NOT_ENOUGH_MATERIAL);

    artifacts.AddArtifact(12);
    int result = 0;
    // At polishing level 0 the chance is 1, so the outcome is certain and the test does not depend
    // on a random draw.
    ExpectChangesMarked([&] { EXPECT_TRUE(artifacts.PolishingArtifact(12, result, polishingError)); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(artifacts.GetArtifactPolishingLevel(12), 1);
    EXPECT_EQ(artifacts.GetArtifactCount(12), 0);

    // Level 3 costs (3 * 1,000,000 + 1,000,000) * 2 = 8,000,000, and the chance is 1 - 3 * 0.1 =
    // 0.7. At level 12 the same sum would be negative, so the chance is held at 0.1.
    records.artifactMap.At(12).PolishingLevel = 3;
    EXPECT_EQ(artifacts.GetPolishingArtifactCostValue(12), 8'000'000);
    EXPECT_FLOAT_EQ(artifacts.GetPolishingArtifactChance(12), 0.7F);
    records.artifactMap.At(12).PolishingLevel = 12;
    EXPECT_FLOAT_EQ(artifacts.GetPolishingArtifactChance(12), 0.1F);
}

TEST_F(ArtifactRulesTest, SavedLevelsOutsideTheirRangeReadAsItsEnds) {
    constexpr int TOP = GameVariables::MaxArtifactUpgradeLevel;
    OwnCopies(12, 0);
    // Each case is the saved number, then the level and the polishing level read from it. Levels
    // are held between 1 and TOP; polishing has a floor of 0 but no top, so INT_MAX reads back
    // unchanged.
    const std::tuple<int, int, int> cases[] = {
        {INT_MIN, 1, 0}, {0, 1, 0}, {TOP + 1, TOP, TOP + 1}, {INT_MAX, TOP, INT_MAX}};
    for (const auto& [saved, level, polishing] : cases) {
        records.artifactMap.At(12).Level = saved;
        records.artifactMap.At(12).PolishingLevel = saved;
        EXPECT_EQ(artifacts.GetArtifactLevel(12), level) << saved;
        EXPECT_EQ(artifacts.GetArtifactPolishingLevel(12), polishing) << saved;
        // The expected cost is worked out in Decimal because INT_MAX * 1,000,000 does not fit an
        // int.
        EXPECT_EQ(artifacts.GetPolishingArtifactCostValue(12),
                  (Decimal(polishing) * 1'000'000 + 1'000'000) * 2)
            << saved;
        EXPECT_FLOAT_EQ(artifacts.GetPolishingArtifactChance(12), polishing == 0 ? 1.0F : 0.1F) << saved;
    }

    // The upgrade counts from the level as read, 1, and stores 2.
    records.artifactMap.At(12).Level = INT_MIN;
    Give(SLUSH, 1'000'000);
    EXPECT_TRUE(artifacts.UpgradeArtifact(12, upgradeError));
    EXPECT_EQ(artifacts.GetArtifactLevel(12), 2);
}

TEST_F(ArtifactRulesTest, FiveSparesComposeIntoTheNextGradeOfTheGroup) {
    // Seven spares: composing takes five and leaves two.
    OwnCopies(12, 7);
    int64_t resultId = 0;
    ExpectChangesMarked([&] { EXPECT_TRUE(artifacts.ComposeArtifact(12, resultId, composeError)); });
    EXPECT_EQ(resultId, 13);
    EXPECT_EQ(artifacts.GetArtifactCount(12), 2);
    EXPECT_TRUE(artifacts.HasArtifact(13));

    // Grade 5 is the top, so enough spares do not help.
    OwnCopies(15, 5);
    EXPECT_FALSE(artifacts.CanComposeArtifact(15, composeError));
    EXPECT_EQ(composeError, ComposeArtifactErrorType::IS_LEGEND_GRADE);

    // Group 2 has no grade 3 to compose into. The spares stay, and the result id is set back to 0
    // instead of keeping the 13 from the first compose.
    OwnCopies(22, 5);
    ExpectNoChange([&] { EXPECT_FALSE(artifacts.ComposeArtifact(22, resultId, composeError)); });
    EXPECT_EQ(composeError, ComposeArtifactErrorType::UNKNOWN_ERROR);
    EXPECT_EQ(resultId, 0);
}

TEST_F(ArtifactRulesTest, ComposingAllTakesAFewStepsHoweverManySparesASaveHolds) {
    struct Case {
        int spares;
        std::map<int64_t, int> left;
        std::vector<SummonData> made;
    };
    using enum SummonItemType;
    // In the first case 500,003 spares make 100,000 of grade 3 with 3 left, those make 20,000 of
    // grade 4, and those 4,000 of grade 5. Artifact 15 was not owned, so its first copy is no
    // spare and 3,999 remain. 13 and 14 were owned, so all their new copies count.
    const Case cases[] = {
        {500'003,
         {{12, 3}, {13, 0}, {14, 0}, {15, 3'999}},
         {{ARTIFACT, 13, 100'000, 0}, {ARTIFACT, 14, 20'000, 0}, {ARTIFACT, 15, 4'000, 0}}},
        {INT_MAX,
         {{12, 2}, {13, 4}, {14, 0}, {15, 17'179'868}},
         {{ARTIFACT, 13, 429'496'729, 0}, {ARTIFACT, 14, 85'899'345, 0}, {ARTIFACT, 15, 17'179'869, 0}}},
    };
    // Composing one at a time would take 124,000 composes in the first case, so this bound fails
    // any walk whose saves grow with the spares.
    constexpr int MOST_MARKS = 12;
    for (const Case& c : cases) {
        auto counting = std::make_unique<CountingServices>();
        // Taken before the pointer is moved into the player; the move hands over ownership but
        // leaves the object where it is.
        CountingServices& counted = *counting;
        PlayerState player{std::move(counting)};
        for (const int64_t id : {12, 13, 14}) {
            player.Artifacts().AddArtifact(id);
        }
        player.Records().artifactMap.At(12).Count = c.spares;
        // Adding the artifacts may already have asked for saves, so counting starts here.
        counted.saves = 0;

        EXPECT_EQ(player.Artifacts().ComposeAllArtifacts(), c.made) << c.spares;
        ASSERT_LE(counted.saves, MOST_MARKS) << c.spares;
        for (const auto& [id, count] : c.left) {
            EXPECT_EQ(player.Artifacts().GetArtifactCount(id), count) << c.spares << " " << id;
        }
    }
}

TEST_F(ArtifactRulesTest, ComposingAllLeavesWhatTheSameSingleComposesLeave) {
    using Spares = std::map<int64_t, int>;
    // The cases mix remainders, grades not yet held and chains. In the third, 127 spares of 12
    // make 25 of 13, those make 5 of 14, and with the 3 already there one of 15 follows. Artifact
    // 22 has six spares but no next grade.
    const Spares cases[] = {
        {{11, 27}, {12, 4}},
        {{11, 11}, {13, 9}, {21, 13}},
        {{12, 5 * 5 * 5 + 2}, {13, 0}, {14, 3}, {22, 6}},
    };
    constexpr int64_t IDS[] = {11, 12, 13, 14, 15, 21, 22};
    const auto composeBy = [&](const Spares& spares, bool isAll) {
        PlayerState player{std::make_unique<CountingServices>()};
        for (const auto& [id, count] : spares) {
            player.Artifacts().AddArtifact(id);
            // Set after the first copy has made the artifact owned, so the number is purely
            // spares, and 0 is a valid case.
            player.Records().artifactMap.At(id).Count = count;
        }
        std::vector<SummonData> made;
        if (isAll) {
            made = player.Artifacts().ComposeAllArtifacts();
        } else {
            // One compose at a time, as the walk meets each artifact held at its start.
            for (const UserArtifactData& artifact : player.Artifacts().GetArtifactList()) {
                int64_t resultId = 0;
                ComposeArtifactErrorType error{};
                while (player.Artifacts().ComposeArtifact(artifact.Id, resultId, error)) {
                    // Single composes are gathered per result, in the order first made, to match
                    // the list that composing all returns.
                    const auto known = std::ranges::find(made, resultId, &SummonData::Id);
                    if (known == made.end()) {
                        made.emplace_back(SummonItemType::ARTIFACT, resultId, 1, 0);
                    } else {
                        known->Count += 1;
                    }
                }
            }
        }
        // An artifact just gained has 0 spares, so the count alone would not show it; owning is
        // compared as well.
        std::vector<std::pair<bool, int>> held;
        for (const int64_t id : IDS) {
            held.emplace_back(player.Artifacts().HasArtifact(id), player.Artifacts().GetArtifactCount(id));
        }
        return std::pair{made, held};
    };
    for (const Spares& spares : cases) {
        const auto all = composeBy(spares, true);
        // Two empty lists would be equal too, so this makes sure that something was composed.
        EXPECT_FALSE(all.first.empty()) << spares.begin()->second;
        EXPECT_EQ(all, composeBy(spares, false)) << spares.begin()->second;
    }
}

TEST_F(ArtifactRulesTest, ABoxGivesAnArtifactOfItsGrades) {
    ExpectNoChange([&] { EXPECT_FALSE(artifacts.UseGachaArtifactBox(MAGIC_BOX)); });

    Give(MAGIC_BOX, 1);
    Give(NORMAL_BOX, 1);
    Give(OTHER_BOX, 1);
    EXPECT_FALSE(artifacts.UseGachaArtifactBox(OTHER_BOX));
    // The draw is random, so it is repeated. The last digit of the id is the grade: the magic box
    // gives 3 and up, the normal one 3 and below.
    for (int draw = 0; draw < 20; ++draw) {
        const auto magic = artifacts.UseGachaArtifactBox(MAGIC_BOX);
        ASSERT_TRUE(magic);
        EXPECT_GE(magic->Id % 10, 3);
        EXPECT_EQ(magic->Type, SummonItemType::ARTIFACT);

        const auto normal = artifacts.UseGachaArtifactBox(NORMAL_BOX);
        ASSERT_TRUE(normal);
        EXPECT_LE(normal->Id % 10, 3);
    }
    // The boxes themselves are the caller's to spend.
    EXPECT_EQ(CountOf(MAGIC_BOX), 1);
}

}  // namespace
}  // namespace ember
