/*
 * Reads and writes the account's fields in the sub data and etc records, and one first-run flag in
 * the device's preferences. Linked providers share one integer as bits, and reported experiments
 * are kept as text marks in a set. Setters that save do so right after the change, each marking
 * the record that holds its field.
 */
#include "player/rules/account/AccountRules.h"

#include "engine/platform/Preferences.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "sdk/auth/AuthRecords.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

constexpr const char* FIRST_USER_INFLOW_KEY = "IsFirstUserInflow";

std::string MarkOf(int experimentKey, const std::string& value) {
    // Key 12 with value B gives the mark 12_B. Reading and writing both build it here, so they
    // agree on its form, and changing the form would make saved marks unfindable.
    return Format("{0}_{1}", experimentKey, value);
}

}  // namespace

AccountRules& PlayerState::Account() {
    return Rule<AccountRules>();
}

std::string AccountRules::GetUserName() const {
    return records.userSubDataInfo.UserName.value_or("");
}

void AccountRules::SetUserName(std::string userName) {
    records.userSubDataInfo.UserName = std::move(userName);
    services.Save(SUB_DATA);
}

bool AccountRules::IsSignedIn() const {
    // Tests whether both values are present, not what they contain, unlike the getters, which turn
    // an absent value into an empty string.
    return records.userSubDataInfo.AuthKey && records.userSubDataInfo.UserName;
}

std::string AccountRules::GetUserAuthKey() const {
    return records.userSubDataInfo.AuthKey.value_or("");
}

void AccountRules::SetUserAuthKey(std::string auth) {
    records.userSubDataInfo.AuthKey = std::move(auth);
}

bool AccountRules::HasMigrationLastDollCollection() const {
    return records.userSubDataInfo.HasMigrationLastDollCollection;
}

void AccountRules::SetHasMigrationLastDollCollection(bool isDone) {
    records.userSubDataInfo.HasMigrationLastDollCollection = isDone;
}

bool AccountRules::GetCharacterOff() const {
    return records.userSubDataInfo.IsCharacterOff;
}

void AccountRules::SetCharacterOff(bool off) {
    records.userSubDataInfo.IsCharacterOff = off;
}

bool AccountRules::HasLinkedProviderKey(vantel::LoginProviderKey key) const {
    const int bits = static_cast<int>(key);
    // All bits of the key must be set, not just one: if the key is 6 and only bit 2 is linked, the
    // result is 2, which differs from 6, so the answer is false.
    return (records.userSubDataInfo.LinkedPlatform & bits) == bits;
}

void AccountRules::SetLinkedProviderKey(vantel::LoginProviderKey key) {
    // Adding the bits with OR keeps the providers that were linked before, and linking the same
    // one again changes nothing.
    records.userSubDataInfo.LinkedPlatform |= static_cast<int>(key);
}

bool AccountRules::IsCloudDataSync() const {
    return records.userSubDataInfo.IsCloudDataSync;
}

void AccountRules::SetIsCloudDataSync(bool isSync) {
    records.userSubDataInfo.IsCloudDataSync = isSync;
    services.Save(SUB_DATA);
}

bool AccountRules::IsGuildRaidDataSync() const {
    return records.userSubDataInfo.IsGuildRaidSync;
}

void AccountRules::SetIsGuildRaidDataSync(bool isSync) {
    records.userSubDataInfo.IsGuildRaidSync = isSync;
    services.Save(SUB_DATA);
}

void AccountRules::SetAttApply() {
    // The flag is only ever set here; no method of this class clears it.
    records.userSubDataInfo.IsAttApply = true;
    services.Save(SUB_DATA);
}

bool AccountRules::GetZovuriEvent(int experimentKey, const std::string& value) const {
    return records.userEtcInfo.ZovuriDataSet.Contains(MarkOf(experimentKey, value));
}

void AccountRules::SetZovuri(int experimentKey, const std::string& value) {
    records.userEtcInfo.ZovuriDataSet.Add(MarkOf(experimentKey, value));
    services.Save(ETC);
}

bool AccountRules::GetIsFirstUserInflow() const {
    return records.userEtcInfo.IsFirstUserInflow;
}

void AccountRules::SetIsFirstUserInflow(bool check) {
    records.userEtcInfo.IsFirstUserInflow = check;
    services.Save(ETC);
}

bool AccountRules::GetPlayerPrefsIsFirstUserInflow() {
    // Only a stored 1 counts as true; any other number reads as false.
    return Preferences::GetInt(FIRST_USER_INFLOW_KEY) == 1;
}

void AccountRules::SetPlayerPrefsIsFirstUserInflow(bool check) {
    Preferences::SetInt(FIRST_USER_INFLOW_KEY, check ? 1 : 0);
    // This flag lives outside the player's records, so marking a record would not store it; it is
    // flushed here instead.
    Preferences::Flush();
}

}  // namespace ember
