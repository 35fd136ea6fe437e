#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/framework/Context.h"

/// The codes of the operator's invitations: an invitation's id and a mark that only this data folder's key
/// makes, so that a made-up code is known without reading the database, which keeps no code at all.
namespace ember::backend::InvitationCodes {

std::string CodeOf(const Context& context, int invitationId);

/// Absent for a code that this data folder's key did not make.
std::optional<int> InvitationOf(const Context& context, std::string_view code);

}  // namespace ember::backend::InvitationCodes
