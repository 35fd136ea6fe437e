#include <gtest/gtest.h>

#include <memory>

#include "backend/LocalBackend.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

/// What the welcome mails of a new character hold.
constexpr int64_t WELCOME_GOLD = 20'000;
constexpr int64_t WELCOME_GEMS = 300;

enum class Loss {
    DROPPED,
    GARBLED,
};

/// A call that the backend carries out and whose reward the game grants on the answer: the steps up to its
/// button, the button, the path of the backend's call, and what it earns.
struct EarningCall {
    const char* name;
    std::vector<std::string> steps;
    std::string button;
    std::string path;
    std::vector<std::pair<int64_t, int64_t>> earned;  // Item id and count.
};

const EarningCall EARNING_CALLS[] = {
    {"MailReceiveAll",
     {"tap text=Menu", "tap text=Mail"},
     "ReceiveAllBtn",
     "/receive",
     {{GameVariables::GoldItemId, WELCOME_GOLD}, {GameVariables::BlueGemItemId, WELCOME_GEMS}}},
    {"MailReceiveOne",
     {"tap text=Menu", "tap text=Mail"},
     "UIMailInfoPopupSlot[0]/RecvBtn",
     "/receive",
     {{GameVariables::GoldItemId, WELCOME_GOLD}}},
};

struct LostAnswer {
    EarningCall call;
    Loss loss;

    friend void PrintTo(const LostAnswer& lost, std::ostream* out) { *out << lost.call.name; }
};

std::string NameOf(const testing::TestParamInfo<LostAnswer>& info) {
    return std::string(info.param.call.name) + (info.param.loss == Loss::DROPPED ? "Dropped" : "Garbled");
}

std::vector<LostAnswer> AllLostAnswers() {
    std::vector<LostAnswer> cases;
    for (const EarningCall& call : EARNING_CALLS) {
        for (const Loss loss : {Loss::DROPPED, Loss::GARBLED}) {
            cases.push_back({call, loss});
        }
    }
    return cases;
}

/// The backend has done its part of a call, but its answer is lost or spoilt: what the call earned still
/// reaches the player, once, by the time the game has been restarted, and again after a second restart.
class LostAnswerTest : public testing::TestWithParam<LostAnswer> {
protected:
    void Restart() {
        world->Run("restart");
        world->Run("enter");
        world->Settle();
    }

    std::unique_ptr<RefusalWorld> world = std::make_unique<RefusalWorld>();
};

TEST_P(LostAnswerTest, WhatWasEarnedArrivesOnce) {
    const auto& [call, loss] = GetParam();
    for (const std::string& step : call.steps) {
        world->Run(step);
        world->Run("wait 0.5");
    }
    std::vector<Decimal> expected;
    for (const auto& [itemId, count] : call.earned) {
        expected.push_back(RefusalWorld::Held(itemId) + Decimal(count));
    }

    backend::Faults& faults = world->GetDriver().Backend()->PlannedFaults();
    loss == Loss::DROPPED ? faults.Drop(call.path) : faults.Garble(call.path);
    try {
        world->Run("tap " + call.button);
        world->Settle();
    } catch (const DriveError&) {
        // A garbled answer ends the call's task with an error, which the game logs; that is not the question.
        world->Settle();
    }

    for (int restart = 1; restart <= 2; ++restart) {
        Restart();
        for (size_t i = 0; i < call.earned.size(); ++i) {
            EXPECT_EQ(RefusalWorld::Held(call.earned[i].first), expected[i])
                << "item " << call.earned[i].first << " after restart " << restart;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LostAnswerTest, testing::ValuesIn(AllLostAnswers()), NameOf);

}  // namespace
}  // namespace ember
