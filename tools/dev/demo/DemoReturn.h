#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The back button of a demo's scene, which brings the audit tool's window again.
class DemoReturn : public Component {
public:
    static constexpr std::string_view TOOL_SCENE = "DatabaseDataTool";

    void OnBackClick();

    void Bind(Bindings& b) override;
};

}  // namespace ember
