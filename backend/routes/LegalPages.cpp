#include "backend/framework/Route.h"
#include "engine/platform/Assets.h"

// The game's own terms of service and privacy policy, which the terms popup and the options open. The client
// finds them at the paths that it adds to its web site's address, which is this backend's while it uses it.

namespace ember::backend {
namespace {

using enum HttpMethod;

Response TermsOfService(Call&) {
    return Response::Page(Assets::Read("web/terms-of-service.html"));
}

Response PrivacyPolicy(Call&) {
    return Response::Page(Assets::Read("web/privacy-policy.html"));
}

const Route ROUTES[] = {
    {GET, "/terms-of-service", Access::Open, TermsOfService},
    {GET, "/privacy-policy", Access::Open, PrivacyPolicy},
};

}  // namespace
}  // namespace ember::backend
