#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {

namespace vantel {
struct MailBundleData;
}

/// Turns the JSON texts of the shared data's mail bundles into reward lines, once each, and then releases
/// the texts. It works through them in the background; one that is asked for sooner is read on the spot.
class MailbundleManager {
public:
    using Rows = std::vector<vantel::MailBundleData>;

    /// Takes the rows of a static data load, which must last until the next call, as those of the shared
    /// tables do. A bundle that was read before stays as it is.
    static void InitMailBundleCache(const Rows* rows);

    /// Empty for an unknown id, and for a text that cannot be read.
    static const std::vector<vantel::MailBundleDto>& GetMailBundle(int bundleId);

    /// Reads the text into the cache. One that cannot be read leaves an empty bundle there.
    static bool UpdateMailBundle(int id, bool isGroup, std::string_view json);

    static void ClearMemoryImmediate(const vantel::MailBundleData& row);

private:
    static Task<> ProcessCacheAndClearMemoryAsync(const Rows* rows, CancellationToken token);
    static void Resolve(const vantel::MailBundleData& row);
};

}  // namespace ember
