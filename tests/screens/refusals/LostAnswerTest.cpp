#include <gtest/gtest.h>

#include <memory>

#include "backend/LocalBackend.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

/// What the welcome mails of a new character hold.
constexpr int64_t WELCOME_GOLD = 20'000;
constexpr int64_t WELCOME_GEMS = 300;
/// Longer than a mail lasts.
constexpr const char* AFTER_THE_MAILS_RUN_OUT = "away 10081";
constexpr const char* NEW_NAME = "Ember9";

std::string NameOfPlayer() {
    return UserInfoManager::Instance().Account().GetUserName();
}

int FreeNameChangesUsed() {
    const auto& data = QXVantelManager::Instance().ServerData();
    return data ? data->freeNicknameChangeCount : 0;
}

enum class Loss {
    DROPPED,
    GARBLED,
};

/// A call that the backend carries out and whose reward the game grants on the answer: the steps up to its
/// button, the button, the path of the backend's call, and what it earns: items, or a new name for one free
/// change.
struct EarningCall {
    const char* name;
    std::vector<std::string> steps;
    std::string button;
    std::string path;
    std::vector<std::pair<int64_t, int64_t>> earned;  // Item id and count; 0 for one that must not come.
    const char* newName = nullptr;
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
     {{GameVariables::GoldItemId, WELCOME_GOLD}, {GameVariables::BlueGemItemId, 0}}},
    {"NicknameChange",
     {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Change",
      std::string("type NicknameField ") + NEW_NAME, "tap _buttonCheck", "tap _buttonChange"},
     "UIConfirmPopup/first",
     "/nickname/change",
     {},
     NEW_NAME},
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
    void TapLosingTheAnswer(const std::string& button, const std::string& path, Loss loss) {
        backend::Faults& faults = world->GetDriver().Backend()->PlannedFaults();
        loss == Loss::DROPPED ? faults.Drop(path) : faults.Garble(path);
        try {
            world->Run("tap " + button);
            world->Settle();
        } catch (const DriveError&) {
            // A garbled answer ends the call's task with an error, which the game logs; that is not the
            // question.
            world->Settle();
        }
    }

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
    const int freeChangesUsed = FreeNameChangesUsed();

    TapLosingTheAnswer(call.button, call.path, loss);

    for (int restart = 1; restart <= 2; ++restart) {
        Restart();
        for (size_t i = 0; i < call.earned.size(); ++i) {
            EXPECT_EQ(RefusalWorld::Held(call.earned[i].first), expected[i])
                << "item " << call.earned[i].first << " after restart " << restart;
        }
        if (call.newName) {
            EXPECT_EQ(NameOfPlayer(), call.newName) << "after restart " << restart;
            EXPECT_EQ(FreeNameChangesUsed(), freeChangesUsed + 1) << "after restart " << restart;
        }
    }
}

TEST_F(LostAnswerTest, AMailThatRanOutBeforeItWasAskedForIsNotGranted) {
    world->Run("tap text=Menu");
    world->Run("tap text=Mail");
    world->Run("wait 0.5");
    const Decimal gold = RefusalWorld::Held(GameVariables::GoldItemId);
    world->Run(AFTER_THE_MAILS_RUN_OUT);

    TapLosingTheAnswer("ReceiveAllBtn", "/receive", Loss::DROPPED);

    Restart();
    EXPECT_EQ(RefusalWorld::Held(GameVariables::GoldItemId), gold);
}

INSTANTIATE_TEST_SUITE_P(, LostAnswerTest, testing::ValuesIn(AllLostAnswers()), NameOf);

}  // namespace
}  // namespace ember
