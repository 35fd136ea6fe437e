/*
 * Drives the static sign-in calls of FirebaseWrapper against a replaceable service and checks what
 * reaches the caller. The fixture installs a scripted service before a test body runs, and Note()
 * builds a callback that appends each answer to one list, so a test reads the latest answer from
 * its back. Tests that need the service call Init() first, and call it again after Restart(),
 * which begins a new run over the same stored data. The later tests swap in the plain LocalSignIn,
 * or set a login provider on a session, to check which accounts may be linked.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/AuthRecords.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "session/QXVantelManager.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The guest service, with Google accounts that answer as the test says.
class ScriptedSignIn : public LocalSignIn {
public:
    // The attempt is counted before the comparison: with failingGoogleAttempts at 1, attempt 1
    // fails (1 > 1 is false) and attempt 2 succeeds. The answer comes before the call returns, so
    // tests need no waiting.
    void GoogleSignIn(std::function<void(SignInOutcome, std::string)> onResult) override {
        ++googleAttempts;
        const bool succeeds = googleAttempts > failingGoogleAttempts;
        onResult(succeeds ? SignInOutcome::Succeeded : SignInOutcome::Failed, succeeds ? "id-token" : "");
    }
    void GoogleSignOut() override { ++googleSignOuts; }
    // Accepts whatever credential it is given and answers with a fixed user id, so a test can tell
    // the linked user from the guest.
    void LinkWithCredential(const SignInCredential& credential, UserResult onResult) override {
        onResult(SignInOutcome::Succeeded, SignInUser{"linked", {credential.ProviderId()}});
    }
    void PlayGamesAuthenticate(std::function<void(bool, bool)> onResult) override { onResult(true, false); }

    // Compared with the running total in googleAttempts, which is not reset between sign-ins. A
    // second round in the same test must therefore add the attempts already made.
    int failingGoogleAttempts = 0;
    int googleAttempts = 0;
    int googleSignOuts = 0;
};

class FirebaseWrapperTest : public EngineTest {
protected:
    FirebaseWrapperTest() {
        auto owned = std::make_unique<ScriptedSignIn>();
        // The pointer is taken before the move, because the wrapper owns the service afterwards.
        // It is a view for reading counters and must not be used once another service is
        // installed.
        service = owned.get();
        FirebaseWrapper::InstallService(std::move(owned));
    }

    FirebaseWrapper::FinishLogin Note() {
        return [this](FirebaseLoginType type, const std::string& id) { answers.emplace_back(type, id); };
    }

    // Reads the answer straight after the call, so it relies on the service answering before
    // SignInWithAnonymous() returns.
    std::string SignInAsGuest() {
        FirebaseWrapper::SignInWithAnonymous(Note());
        return answers.back().second;
    }

    ScriptedSignIn* service = nullptr;
    std::vector<std::pair<FirebaseLoginType, std::string>> answers;
};

TEST_F(FirebaseWrapperTest, TheGuestIsTheSameAccountOnEveryRun) {
    FirebaseWrapper::Instance().Init();
    EXPECT_TRUE(FirebaseLogger::IsFirebaseInitDone());
    const std::string first = SignInAsGuest();
    EXPECT_EQ(answers.back().first, FirebaseLoginType::SUCCESS);
    EXPECT_FALSE(first.empty());

    Restart();
    FirebaseWrapper::Instance().Init();
    EXPECT_EQ(SignInAsGuest(), first);
}

TEST_F(FirebaseWrapperTest, TheGuestIdNeverLiesInTheClear) {
    FirebaseWrapper::Instance().Init();
    const std::string guestId = SignInAsGuest();
    // The preferences are written out first, so that the file read next holds what the sign-in
    // stored.
    Preferences::Flush();
    EXPECT_THAT(Files::Read(DataFolder::PathOf("preferences.dat")), Not(HasSubstr(guestId)));

    // Nothing but the key changes here, within the same run, so a different answer shows that the
    // stored id can be opened with the old key alone.
    Settings::Current().tokenKey = "another installation's";
    EXPECT_NE(SignInAsGuest(), guestId) << "a key sealed for another installation signs nothing in";
}

TEST_F(FirebaseWrapperTest, AGuestIdThatAnOlderVersionLeftInTheClearIsKeptAndSealed) {
    const std::string olderId = "0d6c2b1e-7f0a-4c3e-9b2d-5e8f1a6c4d20";
    Preferences::SetString(LocalSignIn::CLEAR_GUEST_ID_KEY, olderId);
    Preferences::Flush();

    FirebaseWrapper::Instance().Init();
    EXPECT_EQ(SignInAsGuest(), olderId);
    EXPECT_FALSE(Preferences::HasKey(LocalSignIn::CLEAR_GUEST_ID_KEY));
    // No Flush() comes before this read: the sign-in itself must already have rewritten the file
    // that held the clear id.
    EXPECT_THAT(Files::Read(DataFolder::PathOf("preferences.dat")), Not(HasSubstr(olderId)));
    // The clear entry is gone by now, so the second run can find the id in its sealed form only.
    Restart();
    FirebaseWrapper::Instance().Init();
    EXPECT_EQ(SignInAsGuest(), olderId);
}

TEST_F(FirebaseWrapperTest, ASignInThatCannotStartStillAnswers) {
    // Neither Init() nor a user exists yet. Each call must still answer, with FAIL and an empty
    // id, or a screen waiting for its callback would hang.
    FirebaseWrapper::SignInWithAnonymous(Note());
    FirebaseWrapper::SignInWithGoogle(Note(), false);
    EXPECT_EQ(answers, (std::vector<std::pair<FirebaseLoginType, std::string>>{
                           {FirebaseLoginType::FAIL, ""}, {FirebaseLoginType::FAIL, ""}}));

    FirebaseWrapper::Instance().Init();
    FirebaseWrapper::StopFireBase();
    FirebaseWrapper::SignInWithAnonymous(Note());
    EXPECT_EQ(answers.back().first, FirebaseLoginType::FAIL);
}

TEST_F(FirebaseWrapperTest, AFailedGoogleSignInIsTriedOnceMore) {
    FirebaseWrapper::Instance().Init();
    service->failingGoogleAttempts = 1;
    FirebaseWrapper::SignInWithGoogle(Note(), false);
    // Attempt 1 fails and attempt 2 brings a token, so the retry itself worked. The sign-in still
    // ends in FAIL because the inherited guest service then refuses that token.
    EXPECT_EQ(service->googleAttempts, 2);
    EXPECT_EQ(service->googleSignOuts, 0);
    EXPECT_EQ(answers.back().first, FirebaseLoginType::FAIL)
        << "the guest service takes no Google credential but that of its own account";

    // Two attempts are already counted, so a limit of 4 makes attempts 3 and 4 fail as well. The
    // total of 4 shows that there is no third try within one sign-in.
    service->failingGoogleAttempts = 4;
    FirebaseWrapper::SignInWithGoogle(Note(), false);
    EXPECT_EQ(service->googleAttempts, 4);
    EXPECT_EQ(answers.back().first, FirebaseLoginType::FAIL);
}

TEST_F(FirebaseWrapperTest, ALinkSetsTheLinkedUserAndAnUnlinkReportsToTheSameCallback) {
    FirebaseWrapper::Instance().Init();
    SignInAsGuest();
    const auto guest = FirebaseWrapper::Instance().ConnectUser();

    FirebaseWrapper::SignInWithGoogle(Note(), true);
    // Asking for a link signs out of Google once, whereas the plain sign-in in the test above did
    // not do so at all.
    EXPECT_EQ(service->googleSignOuts, 1);
    EXPECT_EQ(answers.back(), std::pair(FirebaseLoginType::SUCCESS, std::string("linked")));
    // The connected user stays the guest; the id "linked" belongs to LinkedUser() alone.
    EXPECT_EQ(FirebaseWrapper::Instance().ConnectUser()->userId, guest->userId);
    ASSERT_TRUE(FirebaseWrapper::Instance().LinkedUser());

    // Unlinking takes no callback of its own. Its answer goes to the one given to the sign-in that
    // made the link, which is why it shows up in answers.
    Await(FirebaseWrapper::UnlinkWithFirebase());
    EXPECT_EQ(answers.back().first, FirebaseLoginType::SUCCESS);
    EXPECT_FALSE(FirebaseWrapper::Instance().LinkedUser());

    Await(FirebaseWrapper::UnlinkWithFirebase());
    EXPECT_EQ(answers.back().first, FirebaseLoginType::FAIL) << "nothing is linked any more";
}

TEST_F(FirebaseWrapperTest, TheStandInsGoogleAccountSignsInAsOneUserAndLinksOnce) {
    FirebaseWrapper::InstallService(std::make_unique<LocalSignIn>());
    FirebaseWrapper::Instance().Init();
    FirebaseWrapper::SignInWithGoogle(Note(), false);
    ASSERT_EQ(answers.back().first, FirebaseLoginType::SUCCESS);
    const std::string google = answers.back().second;
    EXPECT_EQ(google, LocalSignIn::GoogleAccount());
    EXPECT_NE(google, LocalSignIn::GuestId());

    Restart();
    FirebaseWrapper::InstallService(std::make_unique<LocalSignIn>());
    FirebaseWrapper::Instance().Init();
    FirebaseWrapper::SignInWithGoogle(Note(), false);
    EXPECT_EQ(answers.back(), std::pair(FirebaseLoginType::SUCCESS, google))
        << "the same account on every run";

    // Works on the service directly, without the wrapper, and signs a guest in first so that there
    // is a user to link to. This local hides the fixture's member of the same name.
    LocalSignIn service;
    service.SignInAnonymously([](SignInOutcome, std::optional<SignInUser>) {});
    const SignInCredential own{.kind = SignInCredential::Kind::GoogleIdToken, .secret = google};
    std::vector<SignInOutcome> links;
    const auto note = [&links](SignInOutcome outcome, std::optional<SignInUser>) {
        links.push_back(outcome);
    };
    service.LinkWithCredential({.kind = SignInCredential::Kind::GoogleIdToken, .secret = "forged"}, note);
    service.LinkWithCredential(own, note);
    // Repeats a link that has just succeeded: the expected outcome is a failure, and the provider
    // list below still holds a single entry.
    service.LinkWithCredential(own, note);
    EXPECT_EQ(links, (std::vector{SignInOutcome::Failed, SignInOutcome::Succeeded, SignInOutcome::Failed}));
    EXPECT_EQ(service.CurrentUser()->providerIds,
              std::vector<std::string>{SignInService::GOOGLE_PROVIDER_ID});
}

TEST_F(FirebaseWrapperTest, AGameServicesPlayerWhoIsNotAuthenticatedFails) {
    FirebaseWrapper::SignInWithGooglePlayPlatform(Note(), false);
    EXPECT_EQ(answers.back(), std::pair(FirebaseLoginType::FAIL, std::string()));
}

TEST_F(FirebaseWrapperTest, ALinkWithoutAUserIsForGuestsOnly) {
    FirebaseWrapper::Instance().Init();
    // No guest has signed in, and the session names Google as its login provider, so the link
    // asked for next has no user to attach to and must fail.
    Make<QXVantelManager>()->SetLoginProviderKey(vantel::LoginProviderKey::Google);
    FirebaseWrapper::SignInWithGoogle(Note(), true);
    EXPECT_EQ(answers.back().first, FirebaseLoginType::FAIL);
    EXPECT_FALSE(FirebaseWrapper::Instance().LinkedUser());
}

}  // namespace
}  // namespace ember
