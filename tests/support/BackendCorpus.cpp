/*
 * Turns each corpus file into a request record: the first line gives the method and target, and
 * the text after the head lines gives the body. Files that break the format still give a record,
 * with the parts that can't be found left empty.
 */
#include "tests/support/BackendCorpus.h"

#include <algorithm>

#include "backend/framework/Route.h"
#include "engine/base/Strings.h"
#include "engine/platform/Assets.h"

namespace ember::backend {
namespace {

constexpr std::string_view CORPUS = "tests/fuzz/backend";
/// The method and target, the authorization and the signature.
constexpr size_t HEAD_LINES = 3;

std::string BodyOf(const std::string& text) {
    // Steps past one newline for each head line: in "GET /a\n\n\n{}" the start moves to 7, 8 and
    // 9, which leaves "{}". With fewer than three newlines the body is empty.
    size_t start = 0;
    for (size_t line = 0; line < HEAD_LINES && start != std::string::npos; ++line) {
        start = text.find('\n', start);
        start = start == std::string::npos ? start : start + 1;
    }
    return start == std::string::npos ? "" : text.substr(start);
}

}  // namespace

std::vector<CorpusRequest> ReadBackendCorpus() {
    std::vector<CorpusRequest> requests;
    for (const std::string& name : Assets::List(CORPUS)) {
        const std::string text = Assets::Read(name);
        const std::vector<std::string> words = Split(text.substr(0, text.find('\n')), ' ');
        // Any other number of words leaves the target empty, and the path is then taken from that.
        const std::string target = words.size() == 2 ? words[1] : "";
        requests.push_back({.name = name,
                            .method = words.front(),
                            .target = target,
                            .path = StepsOf(target.substr(0, target.find('?'))),
                            .body = BodyOf(text),
                            .lines = static_cast<size_t>(std::ranges::count(text, '\n'))});
    }
    return requests;
}

}  // namespace ember::backend
