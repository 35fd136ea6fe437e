/*
 * Binds and fills the parts that the podium places share. A derived slot calls BindPlace first,
 * since ShowPlace uses the bound references unchecked, and draws the three emblem images itself.
 */
#include "screens/arena/RankingPhaseMarkSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

void RankingPhaseMarkSlot::BindPlace(Bindings& b, std::string_view nameText) {
    b("_textRank", _textRank);
    b(nameText, _textName);
    b("_textScore", _textScore);
    b("_goMark", _goMark);
    b("_buttonInfo", _buttonInfo);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
}

void RankingPhaseMarkSlot::ShowPlace(bool hasData, int rank, const std::string& name,
                                     const std::string& scoreString, std::function<void()> action) {
    _goMark->SetActive(hasData);
    _textRank->SetText(hasData ? std::to_string(rank) : "");
    _textName->SetText(hasData ? name : "");
    _textScore->SetText(hasData ? scoreString : "");
    // The wrapper is installed even for an empty action, because calling an empty std::function
    // throws. The action is moved into the closure, which then owns it.
    _buttonInfo->SetOnClick(this, [action = std::move(action)] {
        if (action) {
            action();
        }
    });
}

}  // namespace ember
