#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/auth/CharacterRecords.h"
#include "sdk/web/ConfigRecords.h"
#include "sdk/web/ResponseRecords.h"
#include "session/SessionCalls.h"
#include "session/save/LocalSaveDataType.h"

namespace ember {

/// Settles which of the account's characters is in play, creates one for a new player, and keeps the save
/// token of the cloud client fresh.
///
/// A character counts as in play unless its sub data says that its player deleted it. One without any save
/// is a start that broke off after the creation: it counts as new, so the next start finishes what it began.
class CharacterCalls : public SessionCalls {
public:
    using Outcome = vantel::Vantel409Exception;
    using TextCallback = std::function<void(const std::string&)>;

    /// The code of an outcome whose error the server did not give: the call failed, rather than conflicted.
    static constexpr int NOT_ANSWERED_CODE = -1;

    using SessionCalls::SessionCalls;

    /// In the server's order. Also takes over whether the account is a tester.
    Task<std::vector<vantel::Character>> GetCharacterListAsync();

    /// The first character that its player has not deleted; 0 when there is none. Its fields fill the
    /// session, unless it has no save yet. Leaves the cloud client at the last character that it looked at.
    Task<int> FindActivatedCharacter(vantel::ServerKey serverKey, CancellationToken token);

    /// Makes the active character the one in play. False, with `failure`, when there is none or when it has
    /// no save yet; false without it when the server could not say.
    Task<bool> CheckCharacter(std::function<void()> success = {}, std::function<void()> failure = {});

    /// Takes the active character, or makes one and uploads the whole user state as its first save. An empty
    /// nickname makes a character without one. The server number is not sent: the character is made on the
    /// session's server. The outcome has an `error` whenever `success` was not called.
    Task<Outcome> CreateCharacterAsync(std::string nickname, std::function<void()> success = {},
                                       int serverNumber = 0);

    /// Reads the save token and count of the character in play from the server. False when they were not
    /// read.
    Task<bool> LoadSaveToken();

    /// Reads one record of the character in play from the cloud copy, and hands it over decompressed. False,
    /// without a call of `onData`, when there is no character, the type has no table or the read fails.
    Task<bool> GetLocalData(LocalSaveDataType type, TextCallback onData = {});

private:
    void TakeOver(const vantel::Character& character);
    Task<Outcome> AdoptCharacterWithoutSave(vantel::Character character, std::function<void()> success);
    Task<Outcome> MakeCharacter(std::string nickname);
    Task<Outcome> UploadFirstSave(std::function<void()> success);

    std::optional<vantel::Character> withoutSave;
};

}  // namespace ember
