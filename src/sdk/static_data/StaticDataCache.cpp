/*
 * Keeps up to two preference entries for each load URL, the time and the body, with no copy in
 * memory. Readers and writers build their keys through the same two helpers, so a record is found
 * only under the exact URL it was saved with. The saving calls all end in a single flush.
 */
#include "sdk/static_data/StaticDataCache.h"

#include "engine/base/Format.h"
#include "engine/platform/Preferences.h"
#include "sdk/util/DataUtil.h"

namespace ember::vantel {
namespace {

constexpr std::string_view KEY_STATIC_DATA_LOCAL_UPDATED_TIME = "net.kalvaro.sdl_updated_time_{0}";
constexpr std::string_view KEY_STATIC_DATA_LOCAL_BODY = "net.kalvaro.sdl_body_{0}";

std::string TimeKey(const std::string& loadUrl) {
    return Format(KEY_STATIC_DATA_LOCAL_UPDATED_TIME, loadUrl);
}

std::string BodyKey(const std::string& loadUrl) {
    return Format(KEY_STATIC_DATA_LOCAL_BODY, loadUrl);
}

}  // namespace

DateTime StaticDataCache::GetLocalLastUpdatedTime(const std::string& loadUrl) {
    const std::string kept = Preferences::GetString(TimeKey(loadUrl));
    // A kept time that cannot be read counts as none: the table is fetched again and its time rewritten,
    // rather than failing its load at every start.
    return DateTime::TryParse(kept) ? DataUtil::GetDateTimeByIsoString(kept) : DateTime::MinValue();
}

std::optional<std::string> StaticDataCache::GetLocalBody(const std::string& loadUrl) {
    // The key is tested first so that a body stored as empty text is still told apart from one
    // that was never stored.
    if (!Preferences::HasKey(BodyKey(loadUrl))) {
        return std::nullopt;
    }
    return Preferences::GetString(BodyKey(loadUrl));
}

void StaticDataCache::SetLocalUpdatedTime(const std::string& loadUrl, const std::string& lastUpdatedTime) {
    Preferences::SetString(TimeKey(loadUrl), lastUpdatedTime);
}

void StaticDataCache::SaveLocalUpdatedTimeCache(const std::string& loadUrl,
                                                const std::string& lastUpdatedTime) {
    SetLocalUpdatedTime(loadUrl, lastUpdatedTime);
    Preferences::Flush();
}

// Both entries are set before the one flush, which SaveLocalUpdatedTimeCache makes, so the body
// needs no flush of its own.
void StaticDataCache::SaveLocalCache(const std::string& loadUrl, const LocalCachedStaticData& data) {
    Preferences::SetString(BodyKey(loadUrl), data.body);
    SaveLocalUpdatedTimeCache(loadUrl, data.lastUpdatedTime);
}

// Both entries must go: a time left without its body would still report the table as cached.
void StaticDataCache::ClearLocalCache(const std::string& loadUrl) {
    Preferences::DeleteKey(BodyKey(loadUrl));
    Preferences::DeleteKey(TimeKey(loadUrl));
    Preferences::Flush();
}

}  // namespace ember::vantel
