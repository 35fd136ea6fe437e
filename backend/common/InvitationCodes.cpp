/*
 * Makes and checks invitation codes without storing them: a code is the id, a hyphen and the start
 * of a SHA-256 hash over the id and the token key, and a check computes that mark again.
 */
#include "backend/common/InvitationCodes.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Settings.h"

namespace ember::backend {
namespace {

constexpr char CODE_SEPARATOR = '-';
/// 96 bits, which no flood of guesses comes near.
constexpr size_t MARK_DIGITS = 24;

// A change to this text, to the key or to `MARK_DIGITS` voids the codes already handed out.
std::string MarkOf(const Context& context, int invitationId) {
    const std::string marked = Format("sign-up invitation {0} {1}", invitationId, context.settings.tokenKey);
    return Encoding::ToHex(Crypto::Sha256(marked)).substr(0, MARK_DIGITS);
}

}  // namespace

std::string InvitationCodes::CodeOf(const Context& context, int invitationId) {
    return Format("{0}{1}{2}", invitationId, CODE_SEPARATOR, MarkOf(context, invitationId));
}

std::optional<int> InvitationCodes::InvitationOf(const Context& context, std::string_view code) {
    const size_t separator = code.find(CODE_SEPARATOR);
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> id = TryParseInt(code.substr(0, separator));
    if (!id) {
        return std::nullopt;
    }
    // A match shows only that the code was made with this key; whether the invitation still stands
    // is for the caller to look up.
    const bool isMarked = Crypto::SecretsEqual(code.substr(separator + 1), MarkOf(context, *id));
    return isMarked ? id : std::nullopt;
}

}  // namespace ember::backend
