#include "core/files/RemoteFile.h"

#include "core/files/DecodeText.h"
#include "engine/graphics/Sprites.h"
#include "engine/platform/Http.h"

namespace ember::GameExtensions {

Task<std::optional<std::string>> GetBytesFromS3(std::string url) {
    HttpResponse response = co_await Http::Send(HttpRequest{.url = std::move(url)});
    if (!response.IsSuccess()) {
        co_return std::nullopt;
    }
    co_return std::move(response.body);
}

Routine GetJsonFromS3(std::string url, std::function<void(bool, const std::string&)> callback) {
    const std::optional<std::string> bytes = co_await GetBytesFromS3(std::move(url));
    if (callback) {
        callback(bytes.has_value(), DecodeText(bytes.value_or("")));
    }
}

Routine GetImageFromS3(std::string url, std::function<void(bool, Sprite, float, float)> callback) {
    const std::optional<std::string> bytes = co_await GetBytesFromS3(std::move(url));
    const Sprite sprite = bytes ? Sprites::FromImage(*bytes) : Sprite();
    if (callback) {
        callback(static_cast<bool>(sprite), sprite, sprite.Size().x, sprite.Size().y);
    }
}

}  // namespace ember::GameExtensions
