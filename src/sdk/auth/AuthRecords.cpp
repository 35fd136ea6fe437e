/*
 * Maps the fields of the sign-in, account and provider records to their JSON names, and makes and
 * checks the keys of local sign-ins. A record that extends another describes its base first and
 * then adds its own fields. A local key carries a stamp computed from its uuid and a folder key,
 * so the check can recompute the stamp from the key's own text without any stored list.
 */
#include "sdk/auth/AuthRecords.h"

#include "engine/json/Fields.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"

namespace ember::vantel {

void ProviderFindBody::Describe(Fields& f) {
    // The quoted names are the JSON side of the record: a member can be renamed freely, but
    // changing the text changes what is exchanged.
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
    // Calling the base keeps the shared fields in one place; a field added to the plain link body
    // appears here too.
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

void SignUpBody::Describe(Fields& f) {
    PostUserBody::Describe(f);
    f("invitation", invitation);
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

namespace {

constexpr std::string_view LOCAL_SIGN_IN_PREFIX = "google-";
constexpr char STAMP_SEPARATOR = '-';
/// Hexadecimal digits of the stamp: 64 bits, past any guessing over the calls that a backend takes.
constexpr size_t STAMP_DIGITS = 16;

std::string StampOf(std::string_view uuid, std::string_view folderKey) {
    // The prefix, uuid and folder key are hashed in this order, and another order would invalidate
    // keys already made. SHA-256 gives 64 hexadecimal digits, of which the first 16 are kept.
    const std::string stamped = std::string(LOCAL_SIGN_IN_PREFIX).append(uuid).append(folderKey);
    return Encoding::ToHex(Crypto::Sha256(stamped)).substr(0, STAMP_DIGITS);
}

}  // namespace

std::string LocalSignInKeys::Make(std::string_view uuid, std::string_view folderKey) {
    // The result reads "google-", the uuid, a hyphen and the 16 digits. An empty folder key still
    // yields a key here, but `IsStamped` refuses it.
    return std::string(LOCAL_SIGN_IN_PREFIX).append(uuid) + STAMP_SEPARATOR + StampOf(uuid, folderKey);
}

bool LocalSignInKeys::IsStamped(std::string_view key, std::string_view folderKey) {
    // The search runs from the end because a uuid may itself contain hyphens, while the
    // hexadecimal stamp has none.
    const size_t separator = key.rfind(STAMP_SEPARATOR);
    // In "google-ab" the last hyphen is the prefix's own, at 6, which is below the prefix size of
    // 7. Without that test the length computed below would wrap around to a huge unsigned value.
    if (folderKey.empty() || !key.starts_with(LOCAL_SIGN_IN_PREFIX) || separator == std::string_view::npos ||
        separator < LOCAL_SIGN_IN_PREFIX.size()) {
        return false;
    }
    // For "google-ab-" followed by a stamp, the separator is at 9, so the uuid is the 9 - 7 = 2
    // characters from position 7.
    const std::string_view uuid =
        key.substr(LOCAL_SIGN_IN_PREFIX.size(), separator - LOCAL_SIGN_IN_PREFIX.size());
    // Everything after the separator must match, so a shortened or extended stamp fails. The
    // comparison goes through `SecretsEqual` because an ordinary one may stop at the first
    // difference and reveal by its timing how much was right.
    return Crypto::SecretsEqual(key.substr(separator + 1), StampOf(uuid, folderKey));
}

}  // namespace ember::vantel
