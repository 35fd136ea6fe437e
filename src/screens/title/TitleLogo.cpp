/*
 * Shows the title logo in the player's language and sizes the title's background. The logos are
 * told apart only by their place in `titleObjs`, which has to follow the numeric values of
 * LocalizationLanguage. The background is measured anew on creation and on every update, so it
 * follows a screen that turns or is resized.
 */
#include "screens/title/TitleLogo.h"

#include <algorithm>

#include "core/texts/LocalizationReader.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

namespace ember {

REGISTER_COMPONENT(TitleLogo);
REGISTER_COMPONENT(TitleSceneBG);

void TitleLogo::Bind(Bindings& b) {
    b("titleObjs", titleObjs);
}

void TitleLogo::ShowLogo(bool show) {
    const int language = static_cast<int>(LocalizationReader::GetLanguage());
    for (int index = 0; index < static_cast<int>(titleObjs.size()); ++index) {
        // Every entry is set, so a former language's logo goes off; a language number beyond the
        // list leaves all of them off.
        titleObjs[index]->SetActive(show && index == language);
    }
}

void TitleLogo::SetAlpha(float alpha) {
    for (const Ref<Node>& logo : titleObjs) {
        // Inactive children are included, so a logo switched on later already has this alpha.
        for (Graphic* graphic : logo->GetComponentsInChildren<Graphic>(Inactive::INCLUDE)) {
            graphic->SetAlpha(alpha);
        }
    }
}

void TitleSceneBG::Bind(Bindings& b) {
    b("titleBG", titleBG);
    b("baseRect", baseRect);
}

void TitleSceneBG::SetSize() {
    if (!titleBG || !baseRect) {
        return;
    }
    const Vector2 base = baseRect->Size();
    // The longer side serves for both: a base of 1080 by 1920 gives a square of 1920.
    const float side = std::max(base.x, base.y);
    titleBG->SetSize({side, side});
}

}  // namespace ember
