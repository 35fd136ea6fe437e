#include "services/deep_links/SingularDeepLinkManager.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Resettable.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/platform/Encoding.h"
#include "session/ports/SignIn.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr TextId INVITE_LINK_TEXT{15730};
constexpr const char* LINK_PARAMETER = "?_p=";
constexpr std::string_view KEPT_MARKS = "-_.!*()";
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";

Resettable<std::string> cachedInviteCode;

/// The web form of a query value: letters, digits and a few marks as they are, a space as "+", and every
/// other byte as "%" and two upper-case hexadecimal digits.
std::string WebFormEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || KEPT_MARKS.find(c) != std::string_view::npos) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += HEX_DIGITS[byte >> 4];
            escaped += HEX_DIGITS[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace

REGISTER_COMPONENT(SingularDeepLinkManager);

void DeepLinkParamData::Describe(Fields& f) {
    f("LinkType", LinkType)("Params", Params);
}

std::string SingularDeepLinkManager::EncodeDataToPath(const DeepLinkParamData& data) {
    return WebFormEscape(Encoding::ToBase64(Json::Write(data)));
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
    pending.hasChecked = true;
    if (pending.data.LinkType != DeepLinkType::FriendInvite) {
        return;
    }
    const JsonValue* code = pending.data.Params.Find(DeepLinkParamData::INVITE_CODE_KEY);
    if (!code || !code->IsString() || code->AsString().empty() ||
        code->AsString().size() > MAX_INVITE_CODE_LENGTH) {
        return;
    }
    *cachedInviteCode = code->AsString();
}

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

std::string CachedInviteCode() {
    return SingularDeepLinkManager::CachedInviteCode();
}

}  // namespace ember
