#pragma once

#include "backend/framework/Context.h"
#include "backend/framework/Messages.h"
#include "backend/framework/Route.h"

namespace ember::backend::Router {

/// A request matched to its route, with its body read: the work that needs no database.
struct Prepared {
    const Route* route = nullptr;
    PathValues values;
    Route::Handler handler;
};

/// Finds the request's route and reads its body, before the call's turn at the database. Throws `Refusal`.
Prepared Prepare(const Request& request);

/// Checks the caller's access and runs the handler. Throws `Refusal`.
Response Serve(Context& context, const Request& request, const Prepared& prepared);

}  // namespace ember::backend::Router
