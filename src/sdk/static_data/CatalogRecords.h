#pragma once

#include <string>
#include <vector>

namespace ember {
class Fields;
}

namespace ember::vantel {

/// Where the current file of one table is, and when the table last changed.
struct StaticDataCatalogData {
    /// The table's key, such as "gameStatus".
    std::string fileName;
    /// Under the base URL. What stands before its first "_" is the same for all versions of the table.
    std::string latestFileName;
    /// ISO 8601.
    std::string lastUpdatedTime;
    std::string privateHash;

    void Describe(Fields& f);
};

/// The _catalog.json of a folder of shared static data.
struct StaticDataCatalog {
    std::vector<StaticDataCatalogData> collection;
    std::string lastUpdateTime;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
