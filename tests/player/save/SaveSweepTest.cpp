#include "player/rules/life_cycle/LifeCycleRules.h"
#include "session/save/SaveNames.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/SpoiltSaves.h"

namespace ember {
namespace {

using namespace SpoiltSaves;

/// A save is outside input: each number of each record in turn is made negative, huge, not finite or missing,
/// and each saved time is put at an end of the calendar, and the save must still load, as the player's and as
/// another player's, to figures that are all finite. A
/// refused record is a sound outcome. The benchmark of the same cases holds them to their time.
class SaveSweepTest : public PlayerTest, public testing::WithParamInterface<LocalSaveDataType> {
protected:
    Save NewPlayer() {
        state.LifeCycle().MakeNewData("key");
        Save save;
        for (const auto& [type, text] : SaveAll()) {
            save[SaveNames::GetDatabaseDataPath(type)] = JsonValue::Parse(text);
        }
        return save;
    }

    void Sweep(const Save& save) {
        const std::vector<Case> cases = CasesOf(save, GetParam());
        for (const Case& spoilt : cases) {
            SCOPED_TRACE(spoilt.Name());
            try {
                const Save copy = Spoilt(save, spoilt);
                for (const std::string& figure : PlayAsThePlayer(copy)) {
                    ADD_FAILURE() << "the player's " << figure;
                }
                for (const std::string& figure : PlayAsAnOpponent(copy)) {
                    ADD_FAILURE() << "the opponent's " << figure;
                }
            } catch (const std::exception& error) {
                ADD_FAILURE() << "uncaught: " << error.what();
            }
            // A refused record is logged, which is all that it should do.
            TakeErrors();
        }
    }
};

TEST_P(SaveSweepTest, ALateGameSaveWithOneNumberOrTimeSpoiltLoadsToFiniteFigures) {
    Sweep(LateGame());
}

TEST_P(SaveSweepTest, ANewPlayersSaveWithOneNumberOrTimeSpoiltLoadsToFiniteFigures) {
    Sweep(NewPlayer());
}

using SaveSweepCasesTest = PlayerTest;

// The sweep reaches into the entries of lists and maps, and their keys, and the saved times.
TEST_F(SaveSweepCasesTest, TheyReachEveryKindOfNumberAndTheTimes) {
    std::set<std::string> names;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        for (const Case& spoilt : CasesOf(LateGame(), type)) {
            names.insert(spoilt.Name());
        }
    }
    for (const char* name :
         {"STAT.UserStatInfo.Level highest", "STAT.UserStatInfo.Exp lowest",
          "STAT.UserStatInfo.UserPower NaN", "STAT.UserStatInfo.StatUpgradeMap[0] -1",
          "STAT.UserStatInfo.StatUpgradeMap[0] key lowest", "SKILL.SkillMap[0].Arousal highest",
          "FOOD[0].L missing", "SUB_DATA.MailInfoList[0].ItemCount highest",
          "ETC.ADbirdSpawnTime calendar's end",
          "INSTANT_PACKAGE.dataMap[0].createTimeIsoString calendar's end",
          "TIME_ATTACK.dataMap[0].startIsoString calendar's start"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, SaveSweepTest, testing::ValuesIn(SaveNames::AllTypes()),
                         [](const testing::TestParamInfo<LocalSaveDataType>& info) {
                             return EnumName(info.param);
                         });

}  // namespace
}  // namespace ember
