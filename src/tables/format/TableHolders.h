#pragma once

#include "core/containers/BaseDictionarySO.h"
#include "tables/GameTables.h"
#include "tables/rows/AllRows.h"

namespace ember {

#define DECLARE_HOLDER(Table, Row, Holder)           \
    struct Holder : BaseDictionarySO<int64_t, Row> { \
        Holder() : BaseDictionarySO(#Holder) {}      \
    };
GAME_TABLES(DECLARE_HOLDER)
#undef DECLARE_HOLDER

/// The holder of the string table, the only one that is keyed by text.
struct StringInfoDataSO : BaseDictionarySO<std::string, StringInfoData> {
    StringInfoDataSO() : BaseDictionarySO("StringInfoDataSO") {}
};

}  // namespace ember
