#include <regex>

#include "backend/framework/Route.h"
#include "engine/platform/Assets.h"

// The pictures of the chances of the black market, of the phantom and monster bond summons and of the
// festival draw, a picture for each language, which the game shows from its web site's address, this
// backend's while it uses it.

namespace ember::backend {
namespace {

using enum HttpMethod;

constexpr const char* FOLDER = "web/chances/";
/// Names that can reach no other folder.
const std::regex PICTURE_FILE{"[a-z_]{1,64}\\.png"};

Response GetChancePicture(Call& call) {
    const std::string& file = call.Path("file");
    const std::string path = FOLDER + file;
    if (!std::regex_match(file, PICTURE_FILE) || !Assets::Exists(path)) {
        throw Refusal(Status::NotFound, "There is no such picture");
    }
    return Response::Png(Assets::Read(path));
}

const Route ROUTES[] = {
    // The pictures are files that ship with the backend, so they wait for no turn at the database.
    {GET, "/chances/{file}", Access::Open, GetChancePicture, Turn::AtOnce},
};

}  // namespace
}  // namespace ember::backend
