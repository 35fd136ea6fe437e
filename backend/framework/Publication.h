#pragma once

#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>

#include "tables/shared/ShippedSharedTables.h"

namespace ember::backend {

struct Context;

/// The shared tables on offer: their catalog, their files, and the same tables as rows for the backend's
/// own rules. A table keeps its time from run to run until its text changes, so the game's cache stays good.
/// The catalog and the files are read at once by calls that wait for no turn at the database, so they are
/// guarded apart; the rows are for calls in their turn.
class Publication {
public:
    using JsonByKey = vantel::ShippedSharedTables::JsonByKey;

    /// Adds or replaces the given tables. A running game takes them over at its next reload.
    void Publish(Context& context, const JsonByKey& changed);

    std::string CatalogJson() const;

    /// The JSON behind a file name of the catalog, if any.
    std::optional<std::string> FindTable(const std::string& fileName) const;

    /// Read on first use, which keeps the start quick.
    const vantel::SharedStaticDataWrapper& Tables();

private:
    mutable std::shared_mutex filesMutex;
    JsonByKey jsonByKey;
    std::string catalogJson;
    std::shared_ptr<vantel::SharedStaticDataWrapper> tables;
};

}  // namespace ember::backend
