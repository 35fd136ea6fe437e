#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The HUD's buttons for the mailbox, the missions, the attendance and the options, with their red dots.
class UISystemButtons : public Component {
public:
    void OnMailBtnClick();
    void OnMissionBtnClick();
    void OnAttendanceBtnClick();
    void OnOptionBtnClick();

    void Bind(Bindings& b) override;
};

}  // namespace ember
