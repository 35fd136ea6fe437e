#pragma once

#include <string>
#include <vector>

namespace ember::backend {

/// One request of the backend fuzzer's corpus: its method and target, then a line each for the
/// authorization and the signature, and the body.
struct CorpusRequest {
    std::string name;
    std::string method;
    /// The path and the query, as the first line gives them.
    std::string target;
    std::vector<std::string> path;
    std::string body;
    size_t lines = 0;
};

std::vector<CorpusRequest> ReadBackendCorpus();

}  // namespace ember::backend
