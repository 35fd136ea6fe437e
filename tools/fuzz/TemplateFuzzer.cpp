// Feeds the template reader arbitrary text. It may refuse it with a TemplateError, and must do nothing worse.

#include <cstdlib>

#include "engine/scene/templates/TemplateElement.h"

namespace ember {
namespace {

int DepthOf(const TemplateElement& element) {
    int deepest = 0;
    for (const TemplateElement& child : element.children) {
        deepest = std::max(deepest, DepthOf(child));
    }
    return deepest + 1;
}

}  // namespace
}  // namespace ember

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        const ember::TemplateElement root = ember::TemplateElement::Parse({data, size}, "fuzz.xml");
        if (ember::DepthOf(root) > ember::TemplateElement::MAX_DEPTH) {
            std::abort();
        }
    } catch (const ember::TemplateError&) {
    }
    return 0;
}
