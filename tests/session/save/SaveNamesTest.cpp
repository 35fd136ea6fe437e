/*
 * Checks that the names under which a type of save data is kept do not clash between types, and
 * pins those that follow no common pattern.
 */
#include <gtest/gtest.h>

#include "session/save/SaveNames.h"

namespace ember::SaveNames {
namespace {

using enum LocalSaveDataType;

TEST(SaveNamesTest, EachTypeHasNamesOfItsOwn) {
    std::set<std::string> localKeys;
    int serverTableCount = 0;
    for (const LocalSaveDataType type : AllTypes()) {
        // Two types with the same path would fail here, since a path leads back to a single type.
        EXPECT_EQ(TypeOfDatabaseDataPath(GetDatabaseDataPath(type)), type);
        // The empty key of ETC passes once; a second type with an empty key would fail.
        EXPECT_TRUE(localKeys.insert(GetDescription(type)).second);
        serverTableCount += GetServerTableName(type).has_value();
    }
    EXPECT_EQ(serverTableCount, 37);
}

TEST(SaveNamesTest, KeepsTheIrregularNames) {
    EXPECT_EQ(GetDescription(BOSS_DOLL), "boss_doll");
    EXPECT_EQ(GetDescription(ETC), "");
    EXPECT_EQ(GetDescription(BOSSDOLL_SLOT_UPGRADE_LOG), "save_bossDollSlot_Upgrade_log");
    EXPECT_EQ(GetServerTableName(DARK_POWER_TAB), "dark_power_tab");
    EXPECT_EQ(GetDatabaseDataPath(LocalSaveDataType{54}), "");
    EXPECT_EQ(GetCloudProtocolType(NEW_SOUL), CloudProtocolType{66});
    EXPECT_EQ(GetCloudProtocolType(ServerSaveDataType::GET_RANKING_BOSS_RAID6), CloudProtocolType{56});
    EXPECT_EQ(GetCloudProtocolType(ServerSaveDataType::GET_RANKING_BATTLEFIELD), CloudProtocolType::NONE);
}

}  // namespace
}  // namespace ember::SaveNames
