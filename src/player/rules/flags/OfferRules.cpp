/*
 * Keeps the player's marks for timed offers and events in records.userEtcInfo, and asks for a save
 * of the ETC group after a change. One-off marks are entries in sets, some under a composed text
 * key, while times are stored as text that ParseStoredTime reads back. Months and days are counted
 * by server time in KST. Two of the questions also write: the lucky pig popup marks its month as
 * shown, and the count of final tower ad rewards first drops the entries of other days.
 */
#include "player/rules/flags/OfferRules.h"

#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/records/StoredTime.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

using enum LocalSaveDataType;

constexpr int MONTHS_PER_YEAR = 12;
constexpr int FIRST_COUNTED_YEAR = 1900;
// The time lists are indexed by the table's package id; a bound keeps a stray id from growing the save.
constexpr int MAX_STARTER_PACKAGE_ID = 9'999;

// The separator keeps pairs apart: event 1 on day 12 gives 1_12 and event 11 on day 2 gives 11_2,
// where plainly joined digits would be the same.
std::string FishingDayMark(int eventId, int day) {
    return Format("{0}_{1}", eventId, day);
}

// The written JSON is itself the key in the saved set, so the getter and the setter must both
// build it here. Renaming a field would leave the saved marks unmatched, and rewards already taken
// would read as not taken.
std::string AdBirdRewardMark(int day, int index) {
    return Json::Write(JsonObject{{"rewardDay", day}, {"rewardIdx", index}});
}

// A list reaches only as far as the highest id stored so far, so an id past its end reads as
// never, as a negative one does.
DateTime TimeOfPackage(const std::vector<std::string>& times, int packageId, DateTime never) {
    const bool isListed = packageId >= 0 && packageId < std::ssize(times);
    return isListed ? ParseStoredTime(times[packageId], never) : never;
}

/// Returns whether the time was stored: an id outside the bound has no entry, so it reads as never offered.
bool SetTimeOfPackage(std::vector<std::string>& times, int packageId, DateTime date, DateTime never) {
    if (packageId < 0 || packageId > MAX_STARTER_PACKAGE_ID) {
        return false;
    }
    if (packageId >= std::ssize(times)) {
        // The gap is filled with the never time, so that the ids skipped over still read as never
        // offered. Storing id 3 in an empty list makes four entries, of which 0 to 2 stay at
        // never.
        times.resize(static_cast<size_t>(packageId) + 1, never.ToString());
    }
    times[packageId] = date.ToString();
    return true;
}

}  // namespace

OfferRules& PlayerState::Offers() {
    return Rule<OfferRules>();
}

bool OfferRules::GetIsShowLuckyPigEventOpenPopup() {
    const DateTime now = services.ServerTimeKstNow();
    // A running month number, so that the same month of another year differs: December 2023 is 123
    // * 12 + 12 = 1488 and January 2024 is 124 * 12 + 1 = 1489.
    const int month = (now.Year() - FIRST_COUNTED_YEAR) * MONTHS_PER_YEAR + now.Month();
    if (records.userEtcInfo.LuckyPigEventShowMonth == month) {
        return true;
    }

    records.userEtcInfo.LuckyPigEventShowMonth = month;
    services.Save(ETC);
    return false;
}

bool OfferRules::GetIsShowFishingEventOpenPopup(int eventId) const {
    return records.userEtcInfo.FishingEventIdSet.Contains(eventId);
}

void OfferRules::SetIsShowFishingEventOpenPopup(int eventId) {
    records.userEtcInfo.FishingEventIdSet.Add(eventId);
    services.Save(ETC);
}

bool OfferRules::GetFishingEventVisitRedDot(int eventId, int day) const {
    return records.userEtcInfo.FishingEventReddotSet.Contains(FishingDayMark(eventId, day));
}

void OfferRules::SetFishingEventVisitRedDot(int eventId, int day) {
    records.userEtcInfo.FishingEventReddotSet.Add(FishingDayMark(eventId, day));
    services.Save(ETC);
}

bool OfferRules::GetADbirdReward(int day, int index) const {
    return records.userEtcInfo.ADbirdRewardSet.Contains(AdBirdRewardMark(day, index));
}

void OfferRules::SetADbirdReward(int day, int index) {
    records.userEtcInfo.ADbirdRewardSet.Add(AdBirdRewardMark(day, index));
    services.Save(ETC);
}

// The default is the latest time there is, so a comparison with now finds the package not yet
// started. The end time defaults to the earliest one for the opposite reason.
DateTime OfferRules::GetStarterPackageStartTime(int packageId) const {
    return TimeOfPackage(records.userEtcInfo.StarterPackageStartTimes, packageId, DateTime::MaxValue());
}

void OfferRules::SetStarterPackageStartTime(int packageId, DateTime date) {
    // An id outside the bound changes nothing, so there is nothing to save.
    if (SetTimeOfPackage(records.userEtcInfo.StarterPackageStartTimes, packageId, date,
                         DateTime::MaxValue())) {
        services.Save(ETC);
    }
}

DateTime OfferRules::GetStarterPackageEndTime(int packageId) const {
    return TimeOfPackage(records.userEtcInfo.StarterPackageEndTimes, packageId, DateTime::MinValue());
}

void OfferRules::SetStarterPackageEndTime(int packageId, DateTime date) {
    if (SetTimeOfPackage(records.userEtcInfo.StarterPackageEndTimes, packageId, date, DateTime::MinValue())) {
        services.Save(ETC);
    }
}

bool OfferRules::GetStarterPackagePurchase(int packageId) const {
    return records.userEtcInfo.StarterPackagePurchaseFlag.Contains(packageId);
}

void OfferRules::SetStarterPackagePurchase(int packageId) {
    records.userEtcInfo.StarterPackagePurchaseFlag.Add(packageId);
    services.Save(ETC);
}

DateTime OfferRules::GetAdRemoveDiscountStartTime() const {
    return ParseStoredTime(records.userEtcInfo.AdRemoveDiscountStartTime);
}

void OfferRules::SetAdRemoveDiscountStartTime(DateTime date) {
    records.userEtcInfo.AdRemoveDiscountStartTime = date.ToString();
    services.Save(ETC);
}

DateTime OfferRules::GetAdRemoveDiscountEndTime() const {
    return ParseStoredTime(records.userEtcInfo.AdRemoveDiscountEndTime);
}

void OfferRules::SetAdRemoveDiscountEndTime(DateTime date) {
    records.userEtcInfo.AdRemoveDiscountEndTime = date.ToString();
    services.Save(ETC);
}

bool OfferRules::IsAdRemoveDiscountOn() const {
    return records.userEtcInfo.IsAdRemoveDiscountOn;
}

void OfferRules::SetIsAdRemoveDiscountOn(bool active) {
    records.userEtcInfo.IsAdRemoveDiscountOn = active;
    services.Save(ETC);
}

bool OfferRules::IsNewUserGuideEventOn() const {
    return records.userEtcInfo.IsNewUserGuideEventOn;
}

void OfferRules::SetIsNewUserGuideEventOn(bool active) {
    records.userEtcInfo.IsNewUserGuideEventOn = active;
    services.Save(ETC);
}

bool OfferRules::IsNewUserGuideEventAllClearReward() const {
    return records.userEtcInfo.IsNewUserGuideEventAllClearReward;
}

void OfferRules::SetIsNewUserGuideEventAllClearReward(bool active) {
    records.userEtcInfo.IsNewUserGuideEventAllClearReward = active;
    services.Save(ETC);
}

void OfferRules::SetFinalTowerTicketLastReceiveTime(DateTime date) {
    records.userEtcInfo.FinalTowerTicketLastReceiveTime = date.ToString();
    services.Save(ETC);
}

int OfferRules::GetFinalTowerMaxClearDungeonId() const {
    return records.userEtcInfo.FinalTowerMaxStageId;
}

// Overwrites what is stored, even with a lower id; the caller decides what counts as the highest.
void OfferRules::SetFinalTowerMaxClearDungeonId(int stageId) {
    records.userEtcInfo.FinalTowerMaxStageId = stageId;
    services.Save(ETC);
}

// Not const, because entries of other days must go before the rest are counted; otherwise
// yesterday's rewards would use up today's.
int OfferRules::GetFinalTowerAdDailyRewardCount() {
    UpdateFinalTowerAdRewardCount();

    const int received = static_cast<int>(records.userEtcInfo.FinalTowerAdRewardReceivedTimeList.size());
    // Held at 0 in case more entries are stored than the table now allows. With an adTryCount of 3
    // and 2 entries from today, 1 is left.
    return std::max(0, SharedData().finalTowerConstData->adTryCount - received);
}

// The limit is not checked here, so the caller asks GetFinalTowerAdDailyRewardCount first.
void OfferRules::UseFinalTowerAdDailyReward() {
    UpdateFinalTowerAdRewardCount();
    records.userEtcInfo.FinalTowerAdRewardReceivedTimeList.push_back(services.ServerTimeKstNow().ToString());
    services.Save(ETC);
}

void OfferRules::UpdateFinalTowerAdRewardCount() {
    const DateTime today = services.ServerTimeKstNow().Date();
    // Compares calendar dates and not elapsed hours: an entry from 23:59 is dropped a minute
    // later, at midnight KST.
    std::erase_if(records.userEtcInfo.FinalTowerAdRewardReceivedTimeList,
                  [today](const std::string& time) { return ParseStoredTime(time).Date() != today; });
    services.Save(ETC);
}

}  // namespace ember
