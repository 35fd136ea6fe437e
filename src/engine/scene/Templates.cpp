#include "engine/scene/Templates.h"

#include "engine/base/Log.h"

namespace ember {

void Templates::Define(std::string, std::string) {}

Node* Templates::Instantiate(std::string_view name, Node*, Spawn) {
    ReportError("There is no template named " + std::string(name));
    return nullptr;
}

}  // namespace ember
