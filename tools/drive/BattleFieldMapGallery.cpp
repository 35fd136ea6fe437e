#include "screens/battle_field/UIBattleFieldPanel.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

/// Opens the battle field's map as the selection popup does, over the local backend:
/// `show BattleFieldMapGallery` on the main scene.
class BattleFieldMapGallery : public Component {
private:
    void OnEnable() override {
        if (const Ref<UIBattleFieldPanel> map = UIManagedPanel::Get<UIBattleFieldPanel>()) {
            map->Open(true, false);
        }
    }
};

REGISTER_COMPONENT(BattleFieldMapGallery);

}  // namespace ember
