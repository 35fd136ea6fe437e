/*
 * Parses bundle texts into `resultCache`, either row by row in the background or at once when
 * `GetMailBundle` asks for one. Both ways go through `Resolve`, which then frees the texts and
 * takes the row out of `rawDataMap`, the index of rows still to be read. `InitMailBundleCache`
 * gives each pass a new token and keeps the results cached so far.
 */
#include "tables/mail/MailbundleManager.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "tables/shared/CurrencyRows.h"

namespace ember {

using vantel::MailBundleData;
using vantel::MailBundleDto;

namespace {

constexpr int ROWS_PER_FRAME = 50;

Resettable<OrderedMap<int, std::vector<MailBundleDto>>> resultCache;
Resettable<OrderedMap<int, const MailBundleData*>> rawDataMap;
Resettable<CancellationSource> cts;

std::vector<MailBundleDto> ReadBundle(bool isGroup, std::string_view json) {
    if (isGroup) {
        return Json::Parse<std::vector<MailBundleDto>>(json);
    }
    return {Json::Parse<MailBundleDto>(json)};
}

}  // namespace

void MailbundleManager::InitMailBundleCache(const Rows* rows) {
    const CancellationToken token = cts->Restart();
    if (!rows) {
        return;
    }

    // These pointers lead into the rows of the previous load, so they go before the new ones are
    // added.
    rawDataMap->Clear();
    for (const MailBundleData& row : *rows) {
        if (resultCache->Contains(row.id)) {
            ClearMemoryImmediate(row);
        } else {
            rawDataMap->Set(row.id, &row);
        }
    }
    ProcessCacheAndClearMemoryAsync(rows, token);
}

const std::vector<MailBundleDto>& MailbundleManager::GetMailBundle(int bundleId) {
    if (const MailBundleData* row = rawDataMap->ValueOr(bundleId)) {
        Resolve(*row);
    }

    // Static, because the function returns a reference even when it finds nothing.
    static const std::vector<MailBundleDto> none;
    const auto* bundle = resultCache->Find(bundleId);
    return bundle ? *bundle : none;
}

bool MailbundleManager::UpdateMailBundle(int id, bool isGroup, std::string_view json) {
    if (json.empty()) {
        return false;
    }
    try {
        resultCache->Set(id, ReadBundle(isGroup, json));
        return true;
    } catch (const std::exception&) {
        // The empty entry marks the id as read, so `Resolve` frees the bad text and does not parse
        // it again.
        resultCache->Set(id, {});
        return false;
    }
}

void MailbundleManager::ClearMemoryImmediate(const MailBundleData& row) {
    // Unlike clear(), a swap gives the memory back.
    std::string().swap(row.bundle);
    std::string().swap(row.bundleGroup);
}

Task<> MailbundleManager::ProcessCacheAndClearMemoryAsync(const Rows* rows, CancellationToken token) {
    try {
        int counter = 0;
        for (const MailBundleData& row : *rows) {
            Resolve(row);
            // With 120 rows it waits after row 50 and row 100; a cancelled token ends the pass at
            // such a wait.
            if (++counter % ROWS_PER_FRAME == 0) {
                co_await NextFrame(token);
            }
        }
    } catch (const OperationCanceled&) {
        // A newer load has taken over.
    } catch (const std::exception& error) {
        Log::Error(std::string("[MailBundle] Async Error: ") + error.what());
    }
}

void MailbundleManager::Resolve(const MailBundleData& row) {
    if (!resultCache->Contains(row.id)) {
        UpdateMailBundle(row.id, row.isGroup, row.isGroup ? row.bundleGroup : row.bundle);
    }
    // Checked again because an empty text caches nothing: such a row stays in `rawDataMap`, and
    // `GetMailBundle` answers with no lines.
    if (resultCache->Contains(row.id)) {
        ClearMemoryImmediate(row);
        rawDataMap->Remove(row.id);
    }
}

}  // namespace ember
