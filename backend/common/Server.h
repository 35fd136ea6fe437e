#pragma once

#include <optional>

#include "backend/framework/Context.h"

/// The one game server that this backend is: its configuration, its status and its age.
namespace ember::backend::Server {

constexpr const char* CONFIG_PATH = "/config.json";

/// The language division of every character.
constexpr int ID = 1;

/// Absent before the first start.
std::optional<int> LastPort(Context& context);

/// The first start opens the server.
void NoteStart(Context& context, int port);

}  // namespace ember::backend::Server
