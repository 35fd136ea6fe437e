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

/// The copies that still count, each with why it is left.
const std::map<std::string, std::string_view> COPIES_LEFT = {
    {"BOSS_DOLL[0].AbilityMap[0] key copied under the highest",
     "every saved ability page counts, each with its own multiplier, though the evolutions fill only the "
     "first"},
};

// Another player's save may list one thing twice, or wear it in a slot that the game lacks: the copy gives
// nothing, in the profile and in a fight.
TEST_P(SaveSweepTest, ALateGameSaveThatCopiesAnEntryUnderASecondKeyShowsTheSameOpponent) {
    const Save save = LateGame();
    const std::map<std::string, double> figures = FiguresOfAnOpponent(save);
    ASSERT_FALSE(figures.empty());
    for (const Case& copy : CopiesOf(save, GetParam())) {
        if (COPIES_LEFT.contains(copy.Name())) {
            continue;
        }
        SCOPED_TRACE(copy.Name());
        const std::map<std::string, double> copied = FiguresOfAnOpponent(Spoilt(save, copy));
        // A refused record is logged, and is a sound outcome too.
        TakeErrors();
        if (copied.empty()) {
            continue;
        }
        std::string changed;
        for (const auto& [name, value] : figures) {
            const auto found = copied.find(name);
            if (found == copied.end() || found->second != value) {
                changed += "\n  " + name;
            }
        }
        if (!changed.empty()) {
            ADD_FAILURE() << copy.Name() << " changes" << changed;
        }
    }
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

// The copies reach the maps of owned things, and the slots they are worn in.
TEST_F(SaveSweepCasesTest, TheCopiesReachTheMapsOfOwnedAndWornThings) {
    std::set<std::string> names;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        for (const Case& copy : CopiesOf(LateGame(), type)) {
            names.insert(copy.Name());
        }
    }
    for (const char* name :
         {"PHANTOM.PhantomMap[0] key copied under the highest", "RELIC[0] key copied under the highest",
          "ITEM.EquippedEquipmentMap[0] key copied under the highest",
          "ITEM.ShowcaseEquipmentMap[0] key copied under the highest",
          "RUNE.EquippedRuneMap[0] key copied under the highest", "AIDE[0] key copied under the highest"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, SaveSweepTest, testing::ValuesIn(SaveNames::AllTypes()),
                         [](const testing::TestParamInfo<LocalSaveDataType>& info) {
                             return EnumName(info.param);
                         });

}  // namespace
}  // namespace ember
