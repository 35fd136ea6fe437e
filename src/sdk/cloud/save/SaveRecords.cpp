/*
 * Binds the save records to their JSON field names; uploads and their answers share the names of
 * the token and count.
 */
#include "sdk/cloud/save/SaveRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void PutDataBody::Describe(Fields& f) {
    f("saveToken", saveToken);
    f("integratedSaveCount", integratedSaveCount);
    f("keys", keys);
    f("values", values);
}

void ResponsePutData::Describe(Fields& f) {
    f("saveToken", saveToken);
    // Stays unset when the answer names no error, which lets the caller look for a refusal
    // elsewhere.
    f("integratedSaveCount", integratedSaveCount);
    f("error", error);
}

void ResponseGetUserData::Describe(Fields& f) {
    f("data", data);
    f("saveToken", saveToken);
    f("integratedSaveCount", integratedSaveCount);
    f("guildName", guildName);
}

void ResponseGetData::Describe(Fields& f) {
    f("saveToken", saveToken);
    f("data", data);
}

void UserDataPart::Describe(Fields& f) {
    f("dataValue", dataValue);
}

}  // namespace ember::vantel
