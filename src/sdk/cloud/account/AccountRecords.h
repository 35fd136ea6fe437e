#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

struct CurrencyKeyValue {
    /// The currency's item id. 0 names none.
    int key = 0;
    double value = 0;

    void Describe(Fields& f);
};

struct ServerDataCurrency {
    std::vector<CurrencyKeyValue> list;

    void Describe(Fields& f);
};

/// What the server itself keeps of a character, apart from the save.
struct ServerDataWrapper {
    ServerDataCurrency currency;
    int freeNicknameChangeCount = 0;
    int freeNicknameChangeLimit = 0;
    std::string nickname;

    void Describe(Fields& f);
};

struct ResponseGetNicknameData {
    std::string nickname;

    void Describe(Fields& f);
};

/// The answer to a write, which says nothing unless the write was refused.
struct ResponsePutEmpty {
    Vantel409Exception error;

    void Describe(Fields& f);
};

struct ResponseServerCreatedTimeDto {
    /// ISO 8601, in UTC.
    std::string serverCreatedTime;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
