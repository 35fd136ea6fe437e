#pragma once

#include "tables/format/ITableData.h"

namespace ember {

/// A Korean text that is found by a name instead of an id.
struct StringInfoData : ITableData<StringInfoData> {
    std::string Key;
    std::string Kr;

    std::string GetKey() const { return Key; }
};

}  // namespace ember
