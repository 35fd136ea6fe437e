#include "sdk/auth/AuthRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ProviderFindBody::Describe(Fields& f) {
    f("providerKey", providerKey);
    f("version", version);
    f("providerValue", providerValue);
}

void ResponsePostAuthProviderFind::Describe(Fields& f) {
    f("userId", userId);
    f("userUuid", userUuid);
    f("password", password);
    f("characterNickname", characterNickname);
}

void LoginBody::Describe(Fields& f) {
    f("userUuid", userUuid);
    f("password", password);
    f("version", version);
    f("buildGUID", buildGUID);
}

void ResponsePostAuthLogin::Describe(Fields& f) {
    f("isSuccess", isSuccess);
    f("accessToken", accessToken);
    f("userId", userId);
    f("isBanned", isBanned);
    f("characterId", characterId);
    f("nickname", nickname);
}

void ProviderLinkBody::Describe(Fields& f) {
    f("providerKey", providerKey);
    f("providerValue", providerValue);
    f("version", version);
    f("userUuid", userUuid);
    f("password", password);
}

void ProviderLinkWithInviterBody::Describe(Fields& f) {
    ProviderLinkBody::Describe(f);
    f("inviteCode", inviteCode);
}

void ResponsePostAuthProviderLink::Describe(Fields& f) {
    f("error", error);
}

void PostUserBody::Describe(Fields& f) {
    f("platform", platform);
    f("version", version);
    f("language", language);
}

void PatchUserBody::Describe(Fields& f) {
    PostUserBody::Describe(f);
    f("buildGUID", buildGUID);
}

void ResponsePostUser::Describe(Fields& f) {
    f("userUuid", userUuid);
    f("password", password);
    f("isService", isService);
    f("error", error);
}

void ResponseGetCheaterData::Describe(Fields& f) {
    f("isBanned", isBanned);
    f("characterId", characterId);
    f("nickname", nickname);
}

void ResponseAuth::Describe(Fields& f) {
    f("fileName", fileName);
    f("lastUpdatedTime", lastUpdatedTime);
    f("privateHash", privateHash);
}

}  // namespace ember::vantel
