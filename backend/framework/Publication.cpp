#include "backend/framework/Publication.h"

#include <mutex>

#include "backend/framework/Context.h"
#include "backend/framework/Schema.h"
#include "engine/json/Json.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "sdk/static_data/CatalogRecords.h"

namespace ember::backend {
namespace {

constexpr size_t HASH_LENGTH = 16;
constexpr char KEY_END = '_';

const Schema SCHEMA{"published tables", {R"(
    CREATE TABLE published_tables (
        key TEXT PRIMARY KEY,
        hash TEXT NOT NULL,
        updated INTEGER NOT NULL
    ) STRICT
)"}};

/// The game fetches a table only when its time is later, so a change moves it on even if the clock has not.
DateTime TimeOfLastChange(Context& context, const std::string& key, const std::string& hash) {
    const std::optional<Row> known =
        context.db.First("SELECT hash, updated FROM published_tables WHERE key = ?", {key});
    if (known && known->Text("hash") == hash) {
        return known->Time("updated");
    }

    const DateTime time = known ? std::max(context.now, known->Time("updated").AddSeconds(1)) : context.now;
    context.db.Run("REPLACE INTO published_tables VALUES (?, ?, ?)", {key, hash, time});
    return time;
}

vantel::StaticDataCatalogData EntryOf(Context& context, const std::string& key, const std::string& json) {
    const std::string hash = Encoding::ToHex(Crypto::Sha256(json)).substr(0, HASH_LENGTH);
    return {
        .fileName = key,
        .latestFileName = key + KEY_END + hash,
        .lastUpdatedTime = TimeOfLastChange(context, key, hash).ToString("o"),
        .privateHash = hash,
    };
}

}  // namespace

void Publication::Publish(Context& context, const JsonByKey& changed) {
    JsonByKey all = changed;
    all.insert(jsonByKey.begin(), jsonByKey.end());
    all = vantel::ShippedSharedTables::Publish(std::move(all));

    vantel::StaticDataCatalog catalog{.lastUpdateTime = context.now.ToString("o")};
    for (const auto& [key, json] : all) {
        catalog.collection.push_back(EntryOf(context, key, json));
    }

    std::string json = Json::Write(catalog);
    const std::unique_lock lock(filesMutex);
    jsonByKey = std::move(all);
    catalogJson = std::move(json);
    tables.reset();
}

std::string Publication::CatalogJson() const {
    const std::shared_lock lock(filesMutex);
    return catalogJson;
}

std::optional<std::string> Publication::FindTable(const std::string& fileName) const {
    // The hash is not compared: a game that read the catalog just before a change gets the newer table.
    const std::shared_lock lock(filesMutex);
    const auto table = jsonByKey.find(fileName.substr(0, fileName.rfind(KEY_END)));
    return table == jsonByKey.end() ? std::nullopt : std::optional(table->second);
}

const vantel::SharedStaticDataWrapper& Publication::Tables() {
    if (!tables) {
        tables = vantel::ShippedSharedTables::Load(jsonByKey);
    }
    return *tables;
}

}  // namespace ember::backend
