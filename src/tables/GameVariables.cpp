/*
 * Supplies the values that are settled at run time: page addresses from `Settings`, and event,
 * level and notice values from `SharedData()`. The event getters go through
 * `CachedRoutineEventData`, which dereferences the shared record at each call, so despite its name
 * no copy is kept here. The page getters build on each other: the terms and privacy pages call
 * `OwnPageUrl`, which joins the path to the site address and lets `InRunLanguage` append the
 * language. The only state in this file is the default auth key.
 */
#include "tables/GameVariables.h"

#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

namespace {

Resettable<std::string> defaultAuthKey;

// A time that cannot be read is none, so the period it bounds counts as no event.
std::optional<int64_t> TicksOf(const std::string& isoTime) {
    const std::optional<DateTime> time = DateTime::TryParse(isoTime);
    if (!time) {
        return std::nullopt;
    }
    return time->Ticks();
}

}  // namespace

const std::string& GameVariables::DefaultAuthKey() {
    return *defaultAuthKey;
}

void GameVariables::SetDefaultAuthKey(std::string key) {
    defaultAuthKey = std::move(key);
}

std::string GameVariables::TermsOfUseUrl1() {
    return OwnPageUrl("/terms-of-service");
}

std::string GameVariables::TermsOfUseUrl2() {
    return OwnPageUrl("/privacy-policy");
}

std::string GameVariables::OwnPageUrl(std::string_view path) {
    // The path must bring its own leading slash, since nothing is put between the two parts.
    return InRunLanguage(Settings::Current().webSiteUrl + std::string(path));
}

std::string GameVariables::InRunLanguage(const std::string& url) {
    // `/notice` gets `?language=`, while `/notice?id=3` gets `&language=`, because only the first
    // question mark opens the query.
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    return url + separator +
           "language=" + LocalizationReader::GetServerLanguage(LocalizationReader::GetLanguage());
}

std::string GameVariables::SitePictureUrl(const std::string& link) {
    // The added slash closes the base address, so a relative path is joined below it instead of
    // replacing its last segment.
    const std::string resolved = Url::Resolve(Settings::Current().webSiteUrl + "/", link);
    // An empty result counts as unresolved, and the caller gets its link back unchanged.
    return resolved.empty() ? link : resolved;
}

int GameVariables::MaxUserLevel() {
    return SharedData().gameVariableData->maxUserLevel;
}

std::string GameVariables::NaverCafeUrl() {
    // Comes from the server's event notice field, not from the settings.
    return SharedData().gameStatus->serverEventNotice;
}

const vantel::RoutineEventData& GameVariables::CachedRoutineEventData() {
    return *SharedData().routineEventData;
}

bool GameVariables::IsThanksgivingDrawEventActivated() {
    return CachedRoutineEventData().drawEventActivate;
}

bool GameVariables::IsThanksgivingUseItemEventActivated() {
    return CachedRoutineEventData().useItemActivate;
}

bool GameVariables::IsThanksgivingFieldBossEventActivated() {
    return CachedRoutineEventData().fieldBossDropItemActivate;
}

bool GameVariables::IsThanksgivingBingoEventActivated() {
    return CachedRoutineEventData().bingGoEventActivate;
}

TextId GameVariables::RoutineEventDrawTitleLmk() {
    return CachedRoutineEventData().drawEventTitleLmk;
}

TextId GameVariables::RoutineEventMissionTitleLmk() {
    return CachedRoutineEventData().missionEventTitleLmk;
}

int64_t GameVariables::ThanksgivingFieldBossDropItemId() {
    // Reads the bingo event's cost: what the boss drops is what bingo is paid with.
    return CachedRoutineEventData().bingGoEventCostId;
}

int64_t GameVariables::ThanksgivingEventCostId() {
    return CachedRoutineEventData().eventShopCostId;
}

int64_t GameVariables::ThanksgivingEventBoxId() {
    return CachedRoutineEventData().eventBoxId;
}

float GameVariables::ThanksgivingEventBoxDropChancePercent() {
    return CachedRoutineEventData().eventFieldBossBoxDropChance;
}

int64_t GameVariables::ThanksgivingDrawEventCostId() {
    return CachedRoutineEventData().drawEventCostId;
}

Decimal GameVariables::ThanksgivingDrawEventCostValue() {
    return CachedRoutineEventData().drawEventCostValue;
}

int GameVariables::ThanksgivingDrawEventMaxCount() {
    return CachedRoutineEventData().drawEventMaxCount;
}

int64_t GameVariables::ThanksGivingResetUseItemEventCostId() {
    return CachedRoutineEventData().useEventResetCostId;
}

bool GameVariables::CanResetRoutineEventMission() {
    return CachedRoutineEventData().canResetMission;
}

int64_t GameVariables::RoutineEventAttendanceId() {
    return CachedRoutineEventData().attendanceEventId;
}

std::optional<int64_t> GameVariables::ThanksgivingEventStartTimeTick() {
    return TicksOf(CachedRoutineEventData().eventStartTime);
}

std::optional<int64_t> GameVariables::ThanksgivingEventEndTimeTick() {
    return TicksOf(CachedRoutineEventData().eventEndTime);
}

std::optional<int64_t> GameVariables::ThanksgivingEventExpireTimeTick() {
    // Expiry follows the event shop's end, a separate field from the event's own end, so the two
    // times can differ.
    return TicksOf(CachedRoutineEventData().eventShopEndTime);
}

std::string GameVariables::ThanksgivingEventName() {
    // Looked up here and returned as text, whereas the draw and mission titles are returned as
    // ids.
    return Localization::Dev(CachedRoutineEventData().eventNameLmk);
}

}  // namespace ember
