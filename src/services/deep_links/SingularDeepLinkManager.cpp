/*
 * Turns an invitation record into a shareable link and turns the parameter of an opened link back
 * into an invite code. Outgoing, the record becomes JSON, then Base64, then an escaped query value
 * inside a localized text. Incoming, the handler registered at start decodes the value and checks
 * it at once, and an accepted code is kept in a string shared by the whole program until the
 * account is made.
 */
#include "services/deep_links/SingularDeepLinkManager.h"

#include "core/log/DebugWrapper.h"
#include "core/singletons/RunLongManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Resettable.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Url.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/SingularEventManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr TextId INVITE_LINK_TEXT{15730};
// The question mark opens the query here, so the configured base URL must not carry a query of its
// own.
constexpr const char* LINK_PARAMETER = "?_p=";
Resettable<std::string> cachedInviteCode;

}  // namespace

REGISTER_COMPONENT(SingularDeepLinkManager);

void SingularDeepLinkManager::OnCreate() {
    if (KeepFirstForTheRun(*this)) {
        SingletonObject::OnCreate();
    }
}

void SingularDeepLinkManager::OnStart() {
    SingularEventManager::Sdk().SetLinkResolved(&SingularDeepLinkManager::OnSingularLinkResolved);
}

void DeepLinkParamData::Describe(Fields& f) {
    // These names are the keys of the JSON inside a link; a link written with other names would
    // not fill these fields.
    f("LinkType", LinkType)("Params", Params);
}

std::string SingularDeepLinkManager::EncodeDataToPath(const DeepLinkParamData& data) {
    // Base64 may contain "+", "/" and "=", which have their own meaning in a query, so the
    // escaping has to come last.
    return Url::EscapeQueryValue(Encoding::ToBase64(Json::Write(data)));
}

std::string SingularDeepLinkManager::CreateDeepLink(const DeepLinkParamData& data) {
    if (data.LinkType != DeepLinkType::FriendInvite) {
        return "";
    }
    const std::string url =
        SharedData().friendInviteConstantData->deepLinkBaseUrl + LINK_PARAMETER + EncodeDataToPath(data);
    return Localization::Dev(INVITE_LINK_TEXT, url);
}

std::string SingularDeepLinkManager::CreateDeepLinkAndCopy(const DeepLinkParamData& data) {
    std::string link = CreateDeepLink(data);
    CopyToClipBoard(link);
    return link;
}

void SingularDeepLinkManager::CopyToClipBoard(const std::string& value) {
    Device::Current().CopyToClipboard(value);
}

DeepLinkParamPendingData SingularDeepLinkManager::DecodePathToData(std::string_view path) {
    return {.hasChecked = false, .data = Json::Parse<DeepLinkParamData>(Encoding::FromBase64(path))};
}

void SingularDeepLinkManager::CheckDeepLinkData(DeepLinkParamPendingData& pending) {
    if (pending.hasChecked) {
        return;
    }
    // Set before the checks, so a record that is turned down also counts as handled.
    pending.hasChecked = true;
    if (pending.data.LinkType != DeepLinkType::FriendInvite) {
        return;
    }
    const JsonValue* code = pending.data.Params.Find(DeepLinkParamData::INVITE_CODE_KEY);
    // A code of 32 bytes is kept and one of 33 is dropped; a dropped one leaves the code cached
    // earlier in place.
    if (!code || !code->IsString() || code->AsString().empty() ||
        code->AsString().size() > MAX_INVITE_CODE_LENGTH) {
        return;
    }
    *cachedInviteCode = code->AsString();
}

// The text comes from outside the game, so a decoding error ends here as a warning and does not
// reach the attribution service.
void SingularDeepLinkManager::OnSingularLinkResolved(const std::string& linkParams) {
    try {
        DeepLinkParamPendingData pending = DecodePathToData(linkParams);
        CheckDeepLinkData(pending);
    } catch (const Error& error) {
        DebugWrapper::LogWarningFormat("The link could not be read - {0}", error.what());
    }
}

const std::string& SingularDeepLinkManager::CachedInviteCode() {
    return *cachedInviteCode;
}

}  // namespace ember
