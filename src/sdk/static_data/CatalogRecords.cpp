/*
 * Ties the catalog records to their JSON names. An entry says "lastUpdatedTime" but the catalog
 * "lastUpdateTime", so the two are not interchangeable.
 */
#include "sdk/static_data/CatalogRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void StaticDataCatalogData::Describe(Fields& f) {
    f("fileName", fileName);
    f("latestFileName", latestFileName);
    f("lastUpdatedTime", lastUpdatedTime);
    f("privateHash", privateHash);
}

void StaticDataCatalog::Describe(Fields& f) {
    f("collection", collection);
    f("lastUpdateTime", lastUpdateTime);
}

}  // namespace ember::vantel
