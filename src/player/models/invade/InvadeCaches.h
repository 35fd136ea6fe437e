/*
 * Holds raid records and counts in memory and lets the rest of the program read them. A cache is
 * filled through its constructor or an Update method, and its getters read what is held at that
 * moment. Two of the classes keep their record in a std::optional and can exist before one has
 * arrived: WorldInvadeStatusCache then answers with defaults, while InvadeMyStatusCache expects
 * its caller to check HasData first. Times stay stored as texts and are converted on each call.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/cloud/invade/InvadeRecords.h"

namespace ember::Player {

/// The player's raid counts and cool-downs, as the last target list gave them.
class InvadeStatusCache {
public:
    int InvadeServerCount() const { return invadeServerCount; }
    int InvadeServerLimitCount() const { return invadeServerLimitCount; }
    int InvadeWorldCount() const { return invadeWorldCount; }
    int InvadeWorldLimitCount() const { return invadeWorldLimitCount; }
    /// Never below 0.
    int LeftInvadeServerCount() const;
    int LeftInvadeWorldCount() const;
    // Stored as given, not worked out from the end time: the flag stays true after that time has
    // passed, until the next UpdateInvadeCount.
    bool IsInInvadeCoolDown() const { return isInInvadeCoolDown; }
    bool IsInWorldInvadeCoolDown() const { return isInWorldInvadeCoolDown; }
    DateTime InvadeCoolDownEndTime() const;
    DateTime WorldInvadeCoolDownEndTime() const;

    void UpdateInvadeCount(int serverCount, int serverLimitCount, int worldCount, int worldLimitCount,
                           bool inCoolDown, std::string coolDownEndTime, bool inWorldCoolDown,
                           std::string worldCoolDownEndTime);

private:
    int invadeServerCount = 0;
    int invadeServerLimitCount = 0;
    int invadeWorldCount = 0;
    int invadeWorldLimitCount = 0;
    bool isInInvadeCoolDown = false;
    std::string invadeCoolDownEndTime;
    bool isInWorldInvadeCoolDown = false;
    std::string worldInvadeCoolDownEndTime;
};

/// One raid, the player's own or one against a town.
class InvadeMyStatusCache {
public:
    // Starts without a record, so HasData is false, while the four counts can already be read as
    // 0.
    InvadeMyStatusCache() = default;
    explicit InvadeMyStatusCache(vantel::DemonTownInvadeMyStatusDto record) : userStatus(std::move(record)) {}

    bool HasData() const { return userStatus.has_value(); }
    // Needs HasData to be true. The getters that go through Data share this precondition,
    // InvadeEndTime included.
    const vantel::DemonTownInvadeMyStatusDto& Data() const { return *userStatus; }
    int HostCharacterId() const { return Data().hostCharacterId; }
    int SearchType() const { return Data().searchType; }
    int InvaderCharacterId() const { return Data().invaderCharacterId; }
    float invaderHpRatio() const { return Data().invaderHpRatio; }
    int InvaderDebuffCount() const { return Data().invaderDebuffCount; }
    DateTime InvadeEndTime() const;
    int DefenderCharacterId() const { return Data().defenderCharacterId; }
    /// The currency carried off.
    int CurrencyKey() const { return Data().currencyKey; }
    int ObtainAmount() const { return Data().obtainAmount; }
    int ActualObtainAmount() const { return Data().actualObtainAmount; }
    int Status() const { return Data().status; }
    const vantel::DemonTownInvadeProfileDto& HostCharacterProfile() const {
        return Data().hostCharacterProfile;
    }
    const vantel::DemonTownInvadeProfileDto& InvaderCharacterProfile() const {
        return Data().invaderCharacterProfile;
    }
    bool IsInBattle() const { return Data().isInBattle; }
    const std::vector<int>& DefenderCharacterIds() const { return Data().defenderCharacterIds; }
    const std::string& InvadeUuid() const { return Data().invadeUuid; }
    bool IsHelpRequestToGuildHelp() const { return Data().isHelpRequestToGuildHelp; }
    bool IsHelpRequestToShockTroopHelp() const { return Data().isHelpRequestToShockTroopHelp; }

    int InvadeServerCount() const { return invadeServerCount; }
    int InvadeServerLimitCount() const { return invadeServerLimitCount; }
    int InvadeWorldCount() const { return invadeWorldCount; }
    int InvadeWorldLimitCount() const { return invadeWorldLimitCount; }

    // The counts lie beside the record, not in it: this works without a record, and UpdateMyStatus
    // leaves the counts as they are.
    void UpdateInvadeCount(int serverCount, int serverLimitCount, int worldCount, int worldLimitCount);
    // Gives an empty cache its first record or overwrites the held one. References that the
    // getters handed out earlier point into the held record, so they show the new content.
    void UpdateMyStatus(vantel::DemonTownInvadeMyStatusDto record) { userStatus = std::move(record); }
    // Changes the flag in the held record only; the next UpdateMyStatus overwrites it with the
    // value of the new record. There must be a record already, as with Data. The same holds for
    // UpdateShocktroopHelp.
    void UpdateGuildHelp(bool isHelp) { userStatus->isHelpRequestToGuildHelp = isHelp; }
    void UpdateShocktroopHelp(bool isHelp) { userStatus->isHelpRequestToShockTroopHelp = isHelp; }

private:
    std::optional<vantel::DemonTownInvadeMyStatusDto> userStatus;
    int invadeServerCount = 0;
    int invadeServerLimitCount = 0;
    int invadeWorldCount = 0;
    int invadeWorldLimitCount = 0;
};

/// A town that can be raided, with its owner.
class InvadeUserStatusCache {
public:
    // The record is a plain member here, not an optional one, so the getters need no check
    // beforehand.
    explicit InvadeUserStatusCache(vantel::DemonTownInvadeUserStatusDto record)
        : userStatus(std::move(record)) {}

    const vantel::DemonTownInvadeUserStatusDto& Data() const { return userStatus; }
    int CharacterId() const { return userStatus.characterId; }
    int LanguageDivisionServer() const { return userStatus.languageDivisionServer; }
    const std::string& Nickname() const { return userStatus.nickname; }
    int Stage() const { return userStatus.stage; }
    int AppearanceType() const { return userStatus.appearanceType; }
    bool IsInInvading() const { return userStatus.isInInvading; }
    const std::vector<vantel::ProductionCurrencyDto>& ProductionCurrencies() const {
        return userStatus.productionCurrencies;
    }

    void UpdateData(vantel::DemonTownInvadeUserStatusDto record) { userStatus = std::move(record); }

private:
    vantel::DemonTownInvadeUserStatusDto userStatus;
};

/// The season of the world raids. Without a record there is no season.
class WorldInvadeStatusCache {
public:
    // Stands for a missing group in GroupId as well as for a missing season.
    static constexpr int NO_SEASON = -1;

    WorldInvadeStatusCache() = default;
    explicit WorldInvadeStatusCache(vantel::DemonTownInvadeWorldSeasonDto record)
        : userStatus(std::move(record)) {}

    bool HasData() const { return userStatus.has_value(); }
    int seasonId() const { return HasData() ? userStatus->seasonId : NO_SEASON; }
    DateTime StartTime() const;
    DateTime EndTime() const;
    int GroupId() const { return HasData() ? userStatus->groupId : NO_SEASON; }
    // Returns a copy, because without a record there is no stored list that a reference could
    // point to.
    std::vector<int> GroupServers() const {
        return HasData() ? userStatus->groupServers : std::vector<int>{};
    }

    // After this HasData is true for good: a record can be replaced, but no method takes it away.
    void UpdateSeasonStatus(vantel::DemonTownInvadeWorldSeasonDto record) { userStatus = std::move(record); }

private:
    std::optional<vantel::DemonTownInvadeWorldSeasonDto> userStatus;
};

}  // namespace ember::Player
