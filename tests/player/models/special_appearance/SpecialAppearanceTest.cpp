/*
 * Checks how the special looks are built from table rows and the server's list, and what the wear
 * rule, the requests and the red dots make of them. SpecialAppearance::Init joins the held entries
 * to the rows of the shared tables and leaves the result in static caches, which the other checks
 * read. The tables must therefore be shared before Init, and Init must run before a look is asked
 * for. The last test stands apart from the session and compares the shipped rows with the icons of
 * the atlas.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Sprites.h"
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/ports/CharacterModels.h"
#include "player/rules/red_dots/ReddotServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "session/special_appearance/SpecialAppearanceCalls.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::IsEmpty;

// The special look that most of the tests hold, open from the start because its row has no opening
// time.
constexpr int SPECIAL = 101;
// A special look whose row opens in 2999, so it is listed but not yet open.
constexpr int LATER = 102;

// Shares a small table with one plain look, two special ones and two upgrade steps for look 101.
class SpecialAppearanceTest : public SessionTest {
protected:
    // The step at level 0 asks for 2 copies and the one at level 1 for 3. The members below are
    // initialised before this body, so the user already exists when it runs.
    SpecialAppearanceTest() {
        VantelStaticData::Get().SetShared(SharedTables({
            {"specialAppearanceData", R"([{"id": 1, "appearanceType": 1},
                                          {"id": 101, "appearanceType": 7, "isSpecialAppearance": true},
                                          {"id": 102, "appearanceType": 8, "isSpecialAppearance": true,
                                           "openTime": "2999-01-01T00:00:00"}])"},
            {"specialAppearanceUpgradeData",
             R"([{"id": 1, "appearanceId": 101, "level": 0, "upgradeCount": 2},
                                                 {"id": 2, "appearanceId": 101, "level": 1, "upgradeCount": 3}])"},
        }));
        LoadShippedTexts();
    }

    // Builds the server's list from JSON without a request, so that a test can hand any holding
    // straight to Init.
    static ResponseGetSpecialAppearanceList Held(std::string_view json) {
        return Json::Parse<ResponseGetSpecialAppearanceList>(json);
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(SpecialAppearanceTest, TheRowsSplitIntoPlainAndSpecialLooks) {
    // Look 999 has no row in the table. The entry must be dropped without disturbing look 101, and
    // asking for it afterwards throws.
    SpecialAppearance::Init(Held(R"({"specialAppearances":[{"specialAppearanceId":101,"level":1,"count":4},
                                                            {"specialAppearanceId":999,"level":5}]})"));
    ASSERT_EQ(SpecialAppearance::Appearances->size(), 1u);
    // Both special rows are listed, although the server reported only 101 of them. The list
    // follows the table and not the holding.
    ASSERT_EQ(SpecialAppearance::SpecialAppearances->size(), 2u);
    EXPECT_EQ(SpecialAppearance::GetSpecialAppearanceByTypeCache(1).Id(), 1);
    // The upgrade rows are grouped by look, here the steps for levels 0 and 1.
    EXPECT_EQ(SpecialAppearance::SpecialAppearanceUpgradeIdMap->At(SPECIAL).size(), 2u);

    const SpecialAppearanceCache& held = SpecialAppearance::GetSpecialAppearanceCache(SPECIAL);
    EXPECT_TRUE(held.HasSpecialAppearance());
    EXPECT_EQ(held.Level(), 1);
    EXPECT_EQ(held.Count(), 4);
    // The icon's name ends in the row's appearance type, 7, and not in its id, 101.
    EXPECT_EQ(held.ResName(), "icon_player_7");
    EXPECT_TRUE(held.IsOpen());

    // A look the server did not send still has an entry, at level 0 and marked as not held.
    const SpecialAppearanceCache& later = SpecialAppearance::GetSpecialAppearanceCache(LATER);
    EXPECT_FALSE(later.HasSpecialAppearance());
    EXPECT_EQ(later.Level(), 0);
    EXPECT_FALSE(later.IsOpen());
    EXPECT_THROW(SpecialAppearance::GetSpecialAppearanceCache(999), KeyNotFoundError);
}

TEST_F(SpecialAppearanceTest, OnlyAHeldSpecialLookMayBeWorn) {
    // Type 7 is special and held, type 8 is special but not held, and type 1 is a plain look, so
    // each refusal has a different reason.
    SpecialAppearance::Init(Held(R"({"specialAppearances":[{"specialAppearanceId":101}]})"));
    EXPECT_TRUE(CharacterModels::IsSpecialAppearance(static_cast<PromotionType>(7)));
    EXPECT_FALSE(CharacterModels::IsSpecialAppearance(static_cast<PromotionType>(8)));
    EXPECT_FALSE(CharacterModels::IsSpecialAppearance(static_cast<PromotionType>(1)));
}

TEST_F(SpecialAppearanceTest, TheCallsGoToTheLooksOfTheCharacter) {
    // The 7 in these paths is the session's character, not the appearance type that happens to
    // have the same number.
    ExpectSent(session.Of<SpecialAppearanceCalls>().AsyncGetSpecialAppearanceList(),
               "GET /special-appearance/7/");
    ExpectSent(session.Of<SpecialAppearanceCalls>().AsyncUpgradeSpecialAppearance(101, 2),
               "POST /special-appearance/7/upgrade/", R"({"specialAppearanceId":101,"level":2})");
}

TEST_F(SpecialAppearanceTest, AnUpgradeRefetchesTheList) {
    // Two copies at level 0 are exactly what the first step asks for.
    SpecialAppearance::Init(
        Held(R"({"specialAppearances":[{"specialAppearanceId":101,"level":0,"count":2}]})"));
    network->Answer("/special-appearance/7/upgrade/",
                    R"({"currentSpecialAppearance":{"specialAppearanceId":101}})");
    network->Answer("/special-appearance/7/",
                    R"({"specialAppearances":[{"specialAppearanceId":101,"level":1,"count":0}]})");
    const ResponseUpgradeSpecialAppearance res =
        Await(SpecialAppearance::AsyncUpgradeSpecialAppearance(SPECIAL, 0));
    EXPECT_TRUE(res.IsSuccess());
    // Level 1 stands only in the list's answer. Finding it here shows that the caches were filled
    // from the list again after the upgrade.
    EXPECT_EQ(SpecialAppearance::GetSpecialAppearanceCache(SPECIAL).Level(), 1);
}

TEST_F(SpecialAppearanceTest, AHeldLookBelowItsLastLevelWithTheCopiesOfItsStepLightsTheUpgradeDot) {
    // These services read the model's static caches, so each Init below changes their answer
    // without making them anew.
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    struct Case {
        const char* held;
        bool canUpgrade;
    };
    // The step from level 0 needs 2 copies: 1 is too few and 2 is enough. A look that is not held
    // gives no dot at all.
    const Case cases[] = {
        {R"({"specialAppearances":[]})", false},
        {R"({"specialAppearances":[{"specialAppearanceId":101,"level":0,"count":1}]})", false},
        {R"({"specialAppearances":[{"specialAppearanceId":101,"level":0,"count":2}]})", true},
        // The last level has no step above it, however many copies are held.
        {R"({"specialAppearances":[{"specialAppearanceId":101,"level":1,"count":9}]})", false},
    };
    for (const Case& c : cases) {
        SpecialAppearance::Init(Held(c.held));
        EXPECT_EQ(services->CanUpgradeSpecialAppearance(), c.canUpgrade) << c.held;
    }
}

TEST_F(SpecialAppearanceTest, TheAbilityResetDotAsksThePlainLooksInTheirOrder) {
    const std::unique_ptr<ReddotServices> services = ReddotServices::MakeLive();
    // The tables are already shared, yet nothing is listed: the types come from the caches that
    // Init fills.
    EXPECT_THAT(services->SpecialAppearanceTypes(), IsEmpty());
    // The rows are deliberately not sorted by id or by type. The result 3, 1 shows that table
    // order is kept and that the special look between them is left out.
    VantelStaticData::Get().SetShared(SharedTables({
        {"specialAppearanceData", R"([{"id": 2, "appearanceType": 3},
                                      {"id": 101, "appearanceType": 7, "isSpecialAppearance": true},
                                      {"id": 1, "appearanceType": 1}])"},
    }));
    SpecialAppearance::Init(Held(R"({"specialAppearances":[]})"));
    EXPECT_THAT(services->SpecialAppearanceTypes(),
                ElementsAre(static_cast<PromotionType>(3), static_cast<PromotionType>(1)));
}

/// A mail or a reward draws a special look by its special icon, as the portrait draws every look by its own.
TEST(SpecialAppearanceIconsTest, EveryLookHasItsIconsInThePublicAtlas) {
    // Held in a local so that the rows stay alive while the loop builds looks from them.
    const auto tables = UseShippedTables();
    for (const SpecialAppearanceData& row : tables->specialAppearanceData.Rows()) {
        // A look made from its row alone, without a holding, already knows its icon names.
        const SpecialAppearanceCache look(row);
        EXPECT_TRUE(Sprites::HasSprite("PublicAtlas", look.ResName())) << look.ResName();
        // Plain looks are skipped here, as they are not required to have a special icon.
        if (look.IsSpecialAppearance()) {
            EXPECT_TRUE(Sprites::HasSprite("PublicAtlas", look.SpecialResName())) << look.SpecialResName();
        }
    }
}

}  // namespace
}  // namespace ember::Player
