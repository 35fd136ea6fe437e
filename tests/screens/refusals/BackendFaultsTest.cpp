#include <gtest/gtest.h>

#include <memory>

#include "backend/LocalBackend.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/GrowthSetUps.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

/// Enough red gems for the first offer of the gem store that is paid with them, below the red-gem packs.
constexpr int64_t RED_GEMS = 1'000;

void GiveRedGems() {
    RefusalWorld::GiveCounted(GameVariables::GemItemId, RED_GEMS);
}

enum class Spoil {
    REFUSED,
    DROPPED,
    GARBLED,
};

/// A spend that the backend takes part in: what the player holds, the steps up to its button, the button,
/// and the path of the backend's call.
struct ServedSpend {
    const char* name;
    void (*setUp)();
    std::vector<std::string> steps;
    std::string button;
    std::string path;
    std::vector<LocalSaveDataType> records;
    /// A call that earns: once the backend has done its part, a lost answer must still bring what it earned,
    /// which `LostAnswerTest` checks, so only its refusal belongs here.
    bool earns = false;
};

const ServedSpend SERVED_SPENDS[] = {
    {"StoreGemOffer",
     GiveRedGems,
     {"tap text=Shop", "tap text=Store", "tap text=Gems", "scroll StoreSlotListView -12",
      "tap UIStoreViewSlot[0]/BuyBtn"},
     "UIStoreConfirmPopup/ConfirmBtn",
     "/consume/redgem",
     {ITEM, PURCHASE_LOG}},
    {"MailReceiveAll",
     nullptr,
     {"tap text=Menu", "tap text=Mail"},
     "ReceiveAllBtn",
     "/receive",
     {ITEM},
     true},
    {"NicknameCheck",
     nullptr,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Change",
      "type NicknameField Ember9"},
     "_buttonCheck",
     "/nickname/check",
     {ITEM}},
    {"DarkPowerTab",
     GrowthSetUps::AcquireADarkPower,
     {"tap text=Character", "tap darkPowerBtn"},
     "UIDarkPowerPanel/Tab[1]",
     "/passive/equip",
     {DARK_POWER, DARK_POWER_TAB},
     // The backend keeps the tab that it stored, which a restart then brings: only its refusal belongs here.
     true},
    {"NicknameChange",
     nullptr,
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Change",
      "type NicknameField Ember9", "tap _buttonCheck", "tap _buttonChange"},
     "UIConfirmPopup/first",
     "/nickname/change",
     {ITEM}},
};

struct FaultCase {
    ServedSpend spend;
    Spoil spoil;

    friend void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.spend.name; }
};

std::string NameOf(const testing::TestParamInfo<FaultCase>& info) {
    constexpr const char* SPOILS[] = {"Refused", "Dropped", "Garbled"};
    return std::string(info.param.spend.name) + SPOILS[static_cast<int>(info.param.spoil)];
}

std::vector<FaultCase> AllFaultCases() {
    std::vector<FaultCase> cases;
    for (const ServedSpend& spend : SERVED_SPENDS) {
        for (const Spoil spoil : {Spoil::REFUSED, Spoil::DROPPED, Spoil::GARBLED}) {
            if (spoil == Spoil::REFUSED || !spend.earns) {
                cases.push_back({spend, spoil});
            }
        }
    }
    return cases;
}

/// A spend whose backend call fails: the game tells the player, or leaves for the exit scene as it does
/// after any failed call, and a player who comes back finds the save as it was before the tap, with nothing
/// spent and nothing given.
class BackendFaultsTest : public testing::TestWithParam<FaultCase> {
protected:
    void Plan(Spoil spoil, const std::string& path) {
        backend::Faults& faults = world->GetDriver().Backend()->PlannedFaults();
        switch (spoil) {
            case Spoil::REFUSED:
                faults.Refuse(path, backend::Status::InternalError);
                break;
            case Spoil::DROPPED:
                faults.Drop(path);
                break;
            case Spoil::GARBLED:
                faults.Garble(path);
                break;
        }
    }

    std::unique_ptr<RefusalWorld> world = std::make_unique<RefusalWorld>();
};

TEST_P(BackendFaultsTest, TheSaveStaysAsItWasAndTheGameGoesOn) {
    const auto& [spend, spoil] = GetParam();
    world->Prepare(spend.setUp);
    for (const std::string& step : spend.steps) {
        world->Run(step);
        world->Run("wait 0.5");
    }
    const std::string before = RefusalWorld::Records(spend.records);

    Plan(spoil, spend.path);
    try {
        world->Run("tap " + spend.button);
        world->Settle();
    } catch (const DriveError&) {
        // A garbled answer ends the call's task with an error, which the game logs; that is not the question.
        world->Settle();
    }
    const bool hasLeft = !FindNodes("GetOutScene").empty();
    if (!hasLeft) {
        EXPECT_FALSE(RefusalWorld::IsInputLocked());
        EXPECT_EQ(RefusalWorld::Records(spend.records), before);
    }

    world->Run("restart");
    world->Run("enter");
    EXPECT_EQ(RefusalWorld::Records(spend.records), before) << (hasLeft ? "after the exit scene" : "");
}

INSTANTIATE_TEST_SUITE_P(, BackendFaultsTest, testing::ValuesIn(AllFaultCases()), NameOf);

}  // namespace
}  // namespace ember
