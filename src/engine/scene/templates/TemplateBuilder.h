#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/templates/Blueprint.h"
#include "engine/scene/templates/FieldReader.h"

namespace ember {

/// Makes the nodes and components of a blueprint, fills their fields, and only then activates them.
Node* BuildTemplate(const Blueprint& blueprint, Node* parent, Spawn spawn, MissingHandlers missingHandlers);

}  // namespace ember
