/*
 * Maps the news JSON onto records and decides which catalog articles are shown and in what order.
 * Times stay as text and are converted at each question, with an empty one replaced by the current
 * time. IsActive joins the time, version and server checks, while SortingOrder combines state and
 * age into one number.
 */
#include "screens/news/GameArticleRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/json/Fields.h"
#include "engine/platform/Device.h"
#include "sdk/util/VantelSdkUtils.h"
#include "session/QXVantelManager.h"

namespace ember {
namespace {

constexpr int STATE_WEIGHT = 1'000'000;
constexpr int NO_SERVER = -1;

// Only parsed text is converted to Korean time; the fallback is returned as it is and must already
// be in it.
DateTime KstOr(const std::string& text, DateTime fallback) {
    return text.empty() ? fallback : GameExtensions::ConvertLocalToKST(GameExtensions::ToDateTime(text));
}

DateTime KstOrNow(const std::string& text) {
    return KstOr(text, TimeManager::ServerTimeKstNow());
}

vantel::VersionComparisonResult CompareToApp(const std::string& version) {
    return vantel::VantelSdkUtils::CompareVersions(version, Device::Current().Version());
}

}  // namespace

void GameArticlePreviewDto::Describe(Fields& f) {
    f("id", id)("title", title)("thumbnail", thumbnail);
    f("createdTime", createdTime)("updatedTime", updatedTime);
    f("startTime", startTime)("disappearTime", disappearTime)("endTime", endTime);
    f("minVersion", minVersion)("maxVersion", maxVersion);
    f("targetServers", targetServers)("state", state)("articleType", articleType);
}

DateTime GameArticlePreviewDto::StartTime() const {
    return KstOrNow(startTime);
}

DateTime GameArticlePreviewDto::EndTime() const {
    return KstOrNow(endTime);
}

DateTime GameArticlePreviewDto::DisappearTime() const {
    return KstOrNow(disappearTime);
}

DateTime GameArticlePreviewDto::CreatedTime() const {
    // A start time takes precedence over the creation time, so an article counts as new from when
    // it opens.
    return startTime.empty() ? KstOrNow(createdTime) : StartTime();
}

TimeSpan GameArticlePreviewDto::LeftCreatedTime() const {
    // One reading of the clock: an article without times was created now, not a moment before.
    const DateTime now = TimeManager::ServerTimeKstNow();
    // Negative for an article in the past: one created 90 minutes ago gives -90 minutes.
    return KstOr(startTime.empty() ? createdTime : startTime, now) - now;
}

bool GameArticlePreviewDto::CheckedEndTime() const {
    // Here an empty time does not mean now: an article without an end never ends.
    return !endTime.empty() && EndTime() <= TimeManager::ServerTimeKstNow();
}

int GameArticlePreviewDto::State() {
    if (CheckedEndTime()) {
        // Overwrites the stored state, which is why this method and SortingOrder are not const.
        state = ENDED_STATE;
    }
    return state;
}

bool GameArticlePreviewDto::IsOpenTime() const {
    // Each bound is held to the same reading: a second one of a running clock lies later, and an empty start
    // read as that later now would keep every article closed.
    const DateTime now = TimeManager::ServerTimeKstNow();
    const bool started = KstOr(startTime, now) <= now;
    const bool shown = KstOr(disappearTime, now) >= now;
    return started && shown;
}

bool GameArticlePreviewDto::CheckedOpenVersion() const {
    using enum vantel::VersionComparisonResult;
    // The article's version is the left operand: a minimum of 1.2.0 against app 1.1.0 compares
    // Greater and closes the article. Both bounds are inclusive, and an empty one sets no limit.
    const bool beforeMin = !minVersion.empty() && CompareToApp(minVersion) == Greater;
    const bool pastMax = !maxVersion.empty() && CompareToApp(maxVersion) == Lesser;
    return !beforeMin && !pastMax;
}

bool GameArticlePreviewDto::CheckedTargetServer() const {
    const QXVantelManager* session = QXVantelManager::Find();
    const int server = session ? session->CharacterServer() : NO_SERVER;
    // An empty list admits every server. Without a session the lookup uses -1, so a list of
    // ordinary server numbers does not match.
    return targetServers.empty() || std::ranges::find(targetServers, server) != targetServers.end();
}

bool GameArticlePreviewDto::IsActive() const {
    return IsOpenTime() && CheckedOpenVersion() && CheckedTargetServer();
}

// Worked out wide, as the catalog's state and times are outside input, and held to the range of an int.
int GameArticlePreviewDto::SortingOrder() {
    const double minutes = std::trunc(LeftCreatedTime().TotalMinutes());
    // Subtracting the negative minutes adds the age: state 1 gives 1,000,090 at 90 minutes old and
    // 1,000,030 at 30, so the newer sorts first. One state step weighs as much as 1,000,000
    // minutes, about 694 days.
    const double order = static_cast<double>(State()) * STATE_WEIGHT - minutes;
    return static_cast<int>(
        std::clamp<double>(order, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GameArticleCatalogDto::Describe(Fields& f) {
    f("catalog", catalog);
}

int GameArticleCatalogDto::Count() const {
    // Caps the number only and leaves the catalog whole: 14 entries give 10, 3 give 3.
    return std::min(static_cast<int>(catalog.size()), MAX_COUNT);
}

void GameArticleContentDto::Describe(Fields& f) {
    f("type", type)("content", content)("whiteSpaceLine", whiteSpaceLine);
}

void GameArticleDto::Describe(Fields& f) {
    f("id", id)("title", title)("thumbnail", thumbnail)("state", state)("contents", contents);
    f("createdTime", createdTime)("updatedTime", updatedTime);
}

}  // namespace ember
