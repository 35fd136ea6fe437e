#include "backend/framework/Route.h"

#include "backend/framework/HttpServer.h"
#include "engine/base/Strings.h"

namespace ember::backend {

std::vector<std::string> StepsOf(std::string_view path) {
    return Split(path, '/', SplitOptions::RemoveEmpty);
}

Route::Route(HttpMethod method, std::string_view pattern, Access access, Turn turn, Preparer prepare)
    : Registered(this),
      method(method),
      steps(StepsOf(pattern)),
      access(access),
      turn(turn),
      prepare(std::move(prepare)) {}

size_t Route::BodyLimit() const {
    if (access == Access::Operator) {
        return HttpServer::MAX_BODY_SIZE;
    }
    return isHeavy ? MAX_UPLOAD_BODY_SIZE : MAX_BODY_SIZE;
}

Route::Handler Route::PrepareWith(const std::function<Handler()>& prepare) {
    try {
        return prepare();
    } catch (const Refusal& refusal) {
        return [refusal](Call&) -> Response { throw refusal; };
    }
}

std::optional<PathValues> Route::Match(HttpMethod requestMethod, const std::vector<std::string>& path) const {
    if (requestMethod != method || path.size() != steps.size()) {
        return std::nullopt;
    }

    PathValues values;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].starts_with('{')) {
            values.emplace(Trim(steps[i], "{}"), path[i]);
        } else if (steps[i] != path[i]) {
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace ember::backend
