#pragma once

#include "backend/framework/Context.h"
#include "backend/framework/Messages.h"
#include "backend/framework/Route.h"

namespace ember::backend::Router {

/// A request's route, found from its head alone.
struct Match {
    const Route* route = nullptr;
    PathValues values;
};

/// A request matched to its route, with its body read: the work that needs no database.
struct Prepared {
    const Route* route = nullptr;
    PathValues values;
    Route::Handler handler;
};

/// The route of the request. Throws `Refusal`.
Match Find(const Request& request);

/// Checks what the caller must prove that its head shows: the login, the ban, the character, the operator's
/// key. The signature, which is of the body, is checked when the body is prepared. Throws `Refusal`.
/// Gives the caller's account, 0 for a route that needs none.
int AdmitHead(Context& context, const Request& request, const Match& match);

/// Whether the route's access needs a turn at the database to prove.
bool NeedsTurnToAdmit(const Route& route);

/// Checks the signature by the backend's settings, which never change while it runs, and reads the body,
/// before the call's turn at the database. Throws `Refusal`.
Prepared Prepare(const Settings& settings, const Request& request, Match match);

/// Finds the route and prepares, for a caller that has the whole request at once.
Prepared Prepare(const Settings& settings, const Request& request);

/// Checks the caller's access again, as it stands in the call's turn, and runs the handler. Throws `Refusal`.
Response Serve(Context& context, const Request& request, const Prepared& prepared);

/// Keeps the caller's login alive, in a turn at the database, once a call served apart has succeeded.
void KeepLogin(Context& context, const Request& request, const Prepared& prepared);

}  // namespace ember::backend::Router
