#pragma once

#include "backend/framework/Context.h"
#include "backend/framework/Messages.h"

namespace ember::backend::Router {

/// Finds the request's route, checks the caller's access and runs the handler. Throws `Refusal`.
Response Serve(Context& context, const Request& request);

}  // namespace ember::backend::Router
