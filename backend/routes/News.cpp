#include <regex>

#include "backend/framework/Route.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

// The news that the game reads from its content storage, which is this backend's while it uses it: a catalog
// of articles for each language, a file for each article and the pictures that articles show. An operator
// adds or replaces any of them by putting a file of the same name in the news folder of the backend's data
// folder.

namespace ember::backend {
namespace {

using enum HttpMethod;

constexpr const char* SHIPPED_FOLDER = "news";
/// The folder of the pictures, which every language shares.
constexpr const char* IMAGES = "images";
/// The language whose files stand in for those that another one lacks.
constexpr const char* FALLBACK_LANGUAGE = "english";
/// A language by its name in the addresses, such as "english".
const std::regex LANGUAGE{"[A-Za-z]{1,32}"};
/// A catalog, an article by its id, or a picture: names that can reach no other folder.
const std::regex TEXT_FILE{"(catalog|[0-9]{1,9})\\.json"};
const std::regex IMAGE_FILE{"[A-Za-z0-9_-]{1,64}\\.(png|jpg)"};

std::optional<std::string> Find(Call& call, const std::string& folder, const std::string& file) {
    const std::string relativePath = folder + "/" + file;
    if (std::optional<std::string> own =
            Files::ReadIfExists(Files::PathInside(call.service.newsFolder, relativePath))) {
        return own;
    }
    const std::string shipped = std::string(SHIPPED_FOLDER) + "/" + relativePath;
    return Assets::Exists(shipped) ? std::optional(Assets::Read(shipped)) : std::nullopt;
}

Response GetNewsFile(Call& call) {
    const std::string& folder = call.Path("folder");
    const std::string& file = call.Path("file");
    const bool isImage = folder == IMAGES;
    if (isImage ? !std::regex_match(file, IMAGE_FILE)
                : !std::regex_match(folder, LANGUAGE) || !std::regex_match(file, TEXT_FILE)) {
        throw Refusal(Status::NotFound, "There is no such news file");
    }
    std::optional<std::string> bytes = Find(call, folder, file);
    if (!bytes && !isImage) {
        bytes = Find(call, FALLBACK_LANGUAGE, file);
    }
    if (!bytes) {
        throw Refusal(Status::NotFound, "There is no such news file");
    }
    return Response::File(std::move(*bytes));
}

const Route ROUTES[] = {
    {GET, "/article/{folder}/{file}", Access::Open, GetNewsFile},
};

}  // namespace
}  // namespace ember::backend
