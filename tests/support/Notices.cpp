/*
 * Reads the text below the last notice that the search of the scene finds, or gives an empty
 * string when it finds none.
 */
#include "tests/support/Notices.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "ui/notices/TextNotice.h"

namespace ember {

std::string LastNotice() {
    const std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
    return notices.empty() ? "" : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
}

}  // namespace ember
