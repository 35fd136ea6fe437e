#pragma once

#include <map>
#include <string>
#include <string_view>

#include "backend/framework/Context.h"
#include "backend/framework/Messages.h"
#include "backend/framework/Refusal.h"
#include "engine/json/Json.h"

namespace ember::backend {

/// The parts of a path that its route names in braces.
using PathValues = std::map<std::string, std::string>;

/// One request that is being served. Its readers refuse a request that lacks what they are asked for.
struct Call : Context {
    const Request& request;
    PathValues pathValues;

    /// These are 0 unless the route's access has proved them.
    int sessionId = 0;
    int accountId = 0;
    int characterId = 0;

    const std::string& Path(const std::string& name) const { return pathValues.at(name); }
    int PathInt(const std::string& name) const;

    const std::string& Query(const std::string& name) const;
    int QueryInt(const std::string& name) const;
};

/// Reads a request's body as its record, strictly: a key comes once and only if the record lists it, and a
/// whole number or a flag never in quotes. Refuses with 400 a body that does not fit.
void ReadRequestBody(std::string_view body, ValueRef record);

/// For a call that takes no body: refuses with 400 one that holds anything but an empty object.
void RequireNoBody(std::string_view body);

}  // namespace ember::backend
