#include "sdk/auth/CharacterRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void Character::Describe(Fields& f) {
    f("userId", userId);
    f("id", id);
    f("languageDivisionServerId", languageDivisionServerId);
    f("nickname", nickname);
    f("lastUpdateTime", lastUpdateTime);
    f("createdTime", createdTime);
    f("lastLoginVersion", lastLoginVersion);
    f("language", language);
    f("startClientVersion", startClientVersion);
}

void ResponseGetCharacterList::Describe(Fields& f) {
    f("isTester", isTester);
    f("list", list);
}

void PostCharacterBody::Describe(Fields& f) {
    f("version", version);
}

void PostServerCharacterBody::Describe(Fields& f) {
    f("languageDivisionServerId", languageDivisionServerId);
    f("nickName", nickName);
}

void ResponsePostCharacter::Describe(Fields& f) {
    f("error", error);
}

void ADMIN_ResponseGetCharacterList::Describe(Fields& f) {
    f("userId", userId);
    f("userUuid", userUuid);
    f("characterList", characterList);
}

void ADMIN_PostCharacterToTargetServerBody::Describe(Fields& f) {
    f("languageDivisionServerId", languageDivisionServerId);
    f("userId", userId);
    f("nickname", nickname);
    f("version", version);
}

void ADMIN_ResponsePostCharacterToTargetServer::Describe(Fields& f) {
    f("error", error);
}

void ADMIN_ResponseGetCharacterCloud::Describe(Fields& f) {
    f("data", data);
}

}  // namespace ember::vantel
