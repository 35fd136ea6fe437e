/*
 * Binds the account's records to their JSON names.
 */
#include "sdk/cloud/account/AccountRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void CurrencyKeyValue::Describe(Fields& f) {
    f("key", key);
    f("value", value);
}

void ServerDataCurrency::Describe(Fields& f) {
    f("list", list);
}

// The currencies sit two levels down, as in {"currency": {"list": [{"key": 5, "value": 10}]}},
// which is why the list has a record of its own.
void ServerDataWrapper::Describe(Fields& f) {
    f("currency", currency);
    f("freeNicknameChangeCount", freeNicknameChangeCount);
    f("freeNicknameChangeLimit", freeNicknameChangeLimit);
    f("nickname", nickname);
}

void ResponseGetNicknameData::Describe(Fields& f) {
    f("nickname", nickname);
}

// Reply's Outcome reads this record when the answer has a body and no refusal yet.
void ResponsePutEmpty::Describe(Fields& f) {
    f("error", error);
}

void ResponseServerCreatedTimeDto::Describe(Fields& f) {
    f("serverCreatedTime", serverCreatedTime);
}

}  // namespace ember::vantel
