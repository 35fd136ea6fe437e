#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace ember::vantel {

struct LocalCachedStaticData {
    std::string body;
    std::string lastUpdatedTime;
};

/// What the preferences hold of each shared table, by its load URL: when the cached version was published,
/// and optionally its text. The URL holds the app's version, so a new version starts with no records.
namespace StaticDataCache {

/// The earliest date there is, when the table has no record.
DateTime GetLocalLastUpdatedTime(const std::string& loadUrl);

std::optional<std::string> GetLocalBody(const std::string& loadUrl);

/// Leaves the flush to the caller, who may have hundreds to set.
void SetLocalUpdatedTime(const std::string& loadUrl, const std::string& lastUpdatedTime);

/// These flush.
void SaveLocalUpdatedTimeCache(const std::string& loadUrl, const std::string& lastUpdatedTime);
void SaveLocalCache(const std::string& loadUrl, const LocalCachedStaticData& data);
void ClearLocalCache(const std::string& loadUrl);

}  // namespace StaticDataCache

}  // namespace ember::vantel
