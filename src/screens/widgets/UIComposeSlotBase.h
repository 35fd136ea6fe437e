#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// A row of a composition page: the grade of what it composes and the grade that it makes, or the mythic
/// grade alone, which composes into itself. The rune and skill-stone rows add their own places.
class UIComposeSlotBase : public Component {
public:
    void Bind(Bindings& b) override;

protected:
    void ShowGrade(int grade, int mythGrade);

private:
    Ref<Image> GradeImage;
    Ref<Text> CurGradeText;
    Ref<Text> NextGradeText;
    Ref<Node> NextGradeObj;
    Ref<Node> MythObj;
    Ref<Text> MythGradeText;
};

}  // namespace ember
