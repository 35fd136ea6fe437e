#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "app/TitleScene.h"
#include "backend/LocalBackend.h"
#include "engine/async/Wait.h"
#include "engine/platform/Preferences.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "services/sign_in/SignInService.h"
#include "session/QXVantelManager.h"
#include "tests/screens/refusals/RefusalWorld.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

/// Whether the player's Google account is signed in on the device.
bool isGoogleSignedIn = false;

/// The guest service, with a Google account that the player picks without a hitch.
class GoogleAccountSignIn : public LocalSignIn {
public:
    void GoogleSignIn(std::function<void(SignInOutcome, std::string)> onResult) override {
        isGoogleSignedIn = true;
        onResult(SignInOutcome::Succeeded, "google-id-token");
    }
    void GoogleSignOut() override {
        LocalSignIn::GoogleSignOut();
        isGoogleSignedIn = false;
    }
    void SignInWithCredential(const SignInCredential& credential, UserResult onResult) override {
        onResult(SignInOutcome::Succeeded, SignInUser{"google-account", {credential.ProviderId()}});
    }
};

enum class Spoil {
    /// The backend's own refusal of a link: the Google account belongs to another account.
    CONFLICT,
    REFUSED,
    DROPPED,
    GARBLED,
};

constexpr const char* LINK_PATH = "/auth/provider/link";
constexpr const char* FIND_PATH = "/auth/provider/find";

/// The sign-in facts of the account in the sub-data record: its key and its linked providers. The rest of the
/// record, as the time of the last visit, moves with every start.
std::string AccountFacts() {
    static const std::regex FACTS(R"re("AuthKey":"[^"]*"|"LinkedPlatform":\d+)re");
    const std::string record = RefusalWorld::Records({SUB_DATA});
    std::string facts;
    for (auto match = std::sregex_iterator(record.begin(), record.end(), FACTS);
         match != std::sregex_iterator(); ++match) {
        facts += match->str() + " ";
    }
    return facts;
}

struct LinkFault {
    const char* path;
    Spoil spoil;
};

std::string NameOf(const testing::TestParamInfo<LinkFault>& info) {
    constexpr const char* SPOILS[] = {"Conflict", "Refused", "Dropped", "Garbled"};
    const std::string call = info.param.path == std::string(LINK_PATH) ? "Link" : "Find";
    return call + SPOILS[static_cast<int>(info.param.spoil)];
}

/// Linking a Google account while the backend fails its look-up or its link. The backend's refusal of the
/// link and an answer that makes no sense are told in the failure popup, with the input back and the Google
/// account signed out; a call that fails otherwise, with a server error or lost, leaves for the exit scene,
/// as after every failed call. Either way the account keeps its provider, its key and its links.
class AccountLinkFaultsTest : public testing::TestWithParam<LinkFault> {
protected:
    AccountLinkFaultsTest() {
        FirebaseWrapper::InstallService(std::make_unique<GoogleAccountSignIn>());
        world = std::make_unique<RefusalWorld>();
    }

    void Plan(const LinkFault& fault) {
        backend::Faults& faults = world->GetDriver().Backend()->PlannedFaults();
        switch (fault.spoil) {
            case Spoil::CONFLICT:
                faults.Refuse(fault.path, backend::Status::Conflict);
                break;
            case Spoil::REFUSED:
                faults.Refuse(fault.path, backend::Status::InternalError);
                break;
            case Spoil::DROPPED:
                faults.Drop(fault.path);
                break;
            case Spoil::GARBLED:
                faults.Garble(fault.path);
                break;
        }
    }

    std::unique_ptr<RefusalWorld> world;
};

TEST_P(AccountLinkFaultsTest, TheAccountStaysAsItWasAndTheInputComesBack) {
    for (const char* step :
         {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Manage"}) {
        world->Run(step);
        world->Run("wait 0.5");
    }
    const std::string before = AccountFacts();
    const std::string provider = Preferences::GetString(std::string(TitleScene::LoginProvider));

    Plan(GetParam());
    try {
        world->Run("tap platformBtn");
        world->Settle();
    } catch (const DriveError&) {
        world->Settle();
    }
    const bool hasLeft = !FindNodes("GetOutScene").empty();
    const Spoil spoil = GetParam().spoil;
    EXPECT_EQ(hasLeft, spoil == Spoil::REFUSED || spoil == Spoil::DROPPED);
    if (!hasLeft) {
        EXPECT_FALSE(RefusalWorld::IsInputLocked());
        EXPECT_FALSE(isGoogleSignedIn);
        EXPECT_EQ(AccountFacts(), before);
        EXPECT_EQ(Preferences::GetString(std::string(TitleScene::LoginProvider)), provider);
        const std::vector<Node*> message = FindNodes("UIConfirmPopup/MessageText");
        ASSERT_EQ(message.size(), 1);
        EXPECT_EQ(WordsOf(*message[0]), "Linking the account failed.\nPlease try again.");
    }

    world->Run("restart");
    world->Run("enter");
    EXPECT_EQ(AccountFacts(), before);
    EXPECT_EQ(Preferences::GetString(std::string(TitleScene::LoginProvider)), provider);
}

// A refused look-up ends play, and the last save may take its time: nothing is linked meanwhile.
TEST_F(AccountLinkFaultsTest, ARefusedLookUpLinksNothingOnTheWayOut) {
    constexpr double LAST_SAVE_SECONDS = 1;
    for (const char* step :
         {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Manage"}) {
        world->Run(step);
        world->Run("wait 0.5");
    }
    const std::string before = AccountFacts();
    QXVantelManager::Instance().SetLastSave([] { return Delay(LAST_SAVE_SECONDS); });

    Plan({FIND_PATH, Spoil::REFUSED});
    world->Run("tap platformBtn");
    world->Settle();

    world->Run("restart");
    world->Run("enter");
    EXPECT_EQ(AccountFacts(), before);
}

TEST_F(AccountLinkFaultsTest, WithNoFaultTheGoogleAccountIsLinked) {
    for (const char* step : {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Manage",
                             "tap platformBtn"}) {
        world->Run(step);
        world->Run("wait 0.5");
    }
    world->Settle();
    EXPECT_FALSE(RefusalWorld::IsInputLocked());
    // The guest's bit and the Google account's.
    EXPECT_NE(AccountFacts().find("\"LinkedPlatform\":9"), std::string::npos) << AccountFacts();
    world->Run("expect UIConfirmPopup/MessageText Your account has been linked.");

    // The device now signs in with the Google account, so its row is marked as it is after a restart.
    world->Run("tap text=OK");
    world->Run("until platformBtn/check 2");
    world->Run("until platformBtn/highlight 2");
}

// The link is done once the account's record is stored: until then the player stays on the popup, so that
// what the upload answers is told there, not over a screen that was opened meanwhile.
TEST_F(AccountLinkFaultsTest, TheInputWaitsForTheUploadOfTheLinkedAccount) {
    for (const char* step :
         {"tap text=Menu", "scroll BtnListView -10", "tap text=Options", "tap text=Manage"}) {
        world->Run(step);
        world->Run("wait 0.5");
    }
    world->Run("hold-answers on");
    world->Run("tap platformBtn");
    // The look-up, then the link.
    for (int answered = 0; answered < 2; ++answered) {
        world->Run("wait 0.5");
        world->Run("answer late");
    }
    world->Run("wait 0.5");
    EXPECT_TRUE(RefusalWorld::IsInputLocked()) << "the upload has not answered yet";

    world->Run("answer late");
    world->Run("hold-answers off");
    world->Settle();
    EXPECT_FALSE(RefusalWorld::IsInputLocked());
    world->Run("expect UIConfirmPopup/MessageText Your account has been linked.");
    world->Run("until UIAccountSettingPopup/platformBtn 2");
}

INSTANTIATE_TEST_SUITE_P(
    , AccountLinkFaultsTest,
    testing::Values(LinkFault{FIND_PATH, Spoil::REFUSED}, LinkFault{FIND_PATH, Spoil::DROPPED},
                    LinkFault{FIND_PATH, Spoil::GARBLED}, LinkFault{LINK_PATH, Spoil::CONFLICT},
                    LinkFault{LINK_PATH, Spoil::REFUSED}, LinkFault{LINK_PATH, Spoil::DROPPED},
                    LinkFault{LINK_PATH, Spoil::GARBLED}),
    NameOf);

}  // namespace
}  // namespace ember
