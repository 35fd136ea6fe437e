/*
 * Loads a small carriage table, hands Carriage::Init a parsed server answer and reads back the
 * caches, the equipped carriage and the summed stats. The fixture installs the tables in its
 * constructor because Init builds its caches from them. Carriage keeps its results in static
 * state, so each test runs Init with its own list before it reads anything.
 */
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/carriage/Carriage.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember::Player {
namespace {

using namespace vantel;

constexpr int CART = 1;
// Row 2 is marked isLock and is the sole row of grade 3, so leaving it out of the caches leaves
// that grade with no entry at all.
constexpr int LOCKED = 2;

class CarriageTest : public SessionTest {
protected:
    CarriageTest() {
        VantelStaticData::Get().SetShared(SharedTables({
            {"carriageData", R"([{"id": 1, "grade": 2, "orbCount": 1}, {"id": 2, "grade": 3, "isLock": true},
                                 {"id": 3, "grade": 2}])"},
            {"carriageUpgradeData", R"([{"id": 1, "carriageId": 1, "level": 0, "carriageSkillId": -1,
                                         "holdingEffecttTypes": ["ADD_HP"], "holdingEffecttValues": [4],
                                         "equipEffecttTypes": ["ADD_HP"], "equipEffecttValues": [6]},
                                        {"id": 2, "carriageId": 2, "level": 0}])"},
        }));
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(CarriageTest, LockedRowsHaveNoCacheAndGradesKeepTableOrder) {
    Carriage::Init(Json::Parse<ResponseGetCarriageList>(
        R"({"carriages":[{"carriageId":1,"count":2},{"carriageId":2}],"equippedCarriage":{"carriageId":1}})"));
    EXPECT_THROW(Carriage::GetCarriageCache(LOCKED), KeyNotFoundError);
    EXPECT_THROW(Carriage::GetCarriageGradeCaches(3), KeyNotFoundError);
    // Rows 1 and 3 share grade 2. Row 3 is counted although the server's list does not name it.
    ASSERT_EQ(Carriage::GetCarriageGradeCaches(2).size(), 2u);
    EXPECT_EQ(Carriage::GetCarriageGradeCaches(2)[0]->Id(), CART);
    // Upgrade rows are indexed by carriage id even when that carriage is locked and has no cache.
    EXPECT_EQ(Carriage::CarriageUpgradeIdMap->At(LOCKED).size(), 1u);
    EXPECT_EQ(Carriage::EquipCarriageCache->get(), &Carriage::GetCarriageCache(CART));
    EXPECT_EQ(Carriage::GetCarriageCache(CART).ResName(), "qx_carriage_1");
    // A carriageSkillId of -1 gives a null pointer, so callers must test it.
    EXPECT_EQ(Carriage::CarriageUpgradeIdMap->At(CART)[0]->SoulSkillData(), nullptr);
    // Holding the carriage gives 4 and riding it gives 6, both from its level 0 upgrade row.
    EXPECT_DOUBLE_EQ(user.StatsOf(StatSource::CARRIAGE)[StatType::ADD_HP], 4 + 6);

    // A separate player's state reaches the same sum from an opponent's view, where the same list
    // sits under the key "carriage".
    PlayerState snapshot(std::make_unique<RecordingServices>(true));
    snapshot.Companions().UpdateFromOpponentView(JsonObject{
        {"carriage",
         JsonValue::Parse(
             R"({"carriages":[{"carriageId":1,"count":2}],"equippedCarriage":{"carriageId":1}})")}});
    EXPECT_DOUBLE_EQ(snapshot.StatsOf(StatSource::CARRIAGE)[StatType::ADD_HP], 4 + 6);
}

TEST_F(CarriageTest, AnEquippedCarriageOutsideTheListIsNotRidden) {
    Carriage::Init(
        Json::Parse<ResponseGetCarriageList>(R"({"carriages":[],"equippedCarriage":{"carriageId":1}})"));
    // The equipped slot then holds an empty cache, not null, so it can still be dereferenced.
    EXPECT_TRUE(Carriage::EquipCarriageCache->get()->IsEmpty());
    EXPECT_FALSE(Carriage::GetCarriageCache(CART).IsEquip());
}

}  // namespace
}  // namespace ember::Player
