#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/currency/CurrencyRecords.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InvitedGame.h"

namespace ember::backend {

/// An account that is logged in, with its newest character.
struct TestPlayer {
    std::string accessToken;
    int accountId = 0;
    int characterId = 0;
};

/// The fixture that runs the real SDK against the local backend, over real HTTP. Both share the data folder
/// and the virtual clock, and the configuration is loaded.
class BackendTest : public EngineTest {
protected:
    /// A backend alone, unless given generated characters, that its operator shares with invited players.
    explicit BackendTest(int worldSize = 0, SignUps signUps = SignUps::Invited);

    /// Stops the backend and the game, and starts both again on the same folder.
    void RestartBoth();

    /// Makes a guest account with that key, logs it in and gives it a character. Each signs up from an
    /// installation of its own, unless named: players of one name share theirs, and with an invitation of the
    /// operator's. An invitation code is that of the friend's link that the game was opened by.
    TestPlayer SignUp(const std::string& authKey, const std::optional<std::string>& installationName = {},
                      const std::string& inviteCode = "");
    TestPlayer LogIn(const std::string& authKey);
    /// Another character of the player's account, as a game makes one after giving up the last.
    TestPlayer AnotherCharacter(const std::string& authKey);

    /// Binds the one cloud client to the player, as a game that has just started does.
    static vantel::VantelCloud& CloudOf(const TestPlayer& player);

    /// Replaces a shared table on the backend.
    void Publish(const std::string& key, const std::string& json);

    /// What the server counts of a currency for the character, and a grant of it.
    void GiveItem(const TestPlayer& player, int itemId, int amount);
    double Balance(const TestPlayer& player, int itemId);
    /// The mails waiting in the player's mailbox.
    size_t MailCountOf(const TestPlayer& player);

    /// Opens a purchase for money of what the source's row sells, as the game does before the store takes it;
    /// empty when the server refused it.
    std::string OpenPurchase(const TestPlayer& player, vantel::CurrencyGrantSource source, int64_t id);
    /// Opens the purchase and reports it paid, as the game does once the store has completed it.
    bool BuyForMoney(const TestPlayer& player, vantel::CurrencyGrantSource source, int64_t id);

    /// Uploads the player's achievements with that adventure stage, as a game does that has just started.
    void ClaimStage(const TestPlayer& player, int64_t stage);
    /// The stage that the server believes, and an operator's restore of it.
    int BelievedStage(const TestPlayer& player);
    void RestoreStage(const TestPlayer& player, int stage);

    std::string StaticDataUrl() const;

    /// What a piece of work gives, with all it wrote undone after: the world can then play the same hours
    /// again.
    std::vector<std::string> LookAhead(const std::function<std::vector<std::string>(Context&)>& work);
    /// The fights that the world plays ahead: after `advance`, each row of the query, one line of its
    /// whole-number `columns` and then its `hp_end`; all undone after, as in LookAhead.
    std::vector<std::string> FightsAhead(const std::function<void(Context&)>& advance, Sql query,
                                         const std::vector<std::string>& columns);
    /// Draws from the shared random stream, as the other calls between two of the world's do.
    void DrawElsewhere(int draws);

    std::optional<LocalBackend> backend;

private:
    void Connect();

    int worldSize;
    SignUps signUps;
};

}  // namespace ember::backend
