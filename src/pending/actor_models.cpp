/*
 * Finds no staged actor for any node and moves no background.
 */
#include "ui/ports/Models.h"

namespace ember {

std::optional<StagedActor> FindStagedActor(Node&) {
    return std::nullopt;
}

void PlaceBackground(Node&, Node&) {}

}  // namespace ember
