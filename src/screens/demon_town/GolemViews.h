#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// One star of the golem's grade: yellow up to five, magenta over them beyond. Setters chain.
class ViewGolemStar : public Component {
public:
    ViewGolemStar& SetActiveYellowStar(bool active);
    ViewGolemStar& SetActiveMagentaStar(bool active);
    ViewGolemStar& SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goYellowStar;
    Ref<Node> _goMagentaStart;
};

/// One pip of the golem's level within its grade, and its highlight as it lights. Setters chain.
class ViewGolemExp : public Component {
public:
    ViewGolemExp& SetActiveYellowExp(bool active);
    ViewGolemExp& SetActiveExpEffect(bool active);
    ViewGolemExp& SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Node> _goYellowExp;
    Ref<Node> _goExpEffect;
};

}  // namespace ember
