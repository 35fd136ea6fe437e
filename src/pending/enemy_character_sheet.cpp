#include "screens/profiles/EnemyCharacterSheet.h"

namespace ember::EnemyCharacterSheet {

bool IsAvailable() {
    return false;
}

void OnClickUserInfo(int64_t, int, bool) {}

}  // namespace ember::EnemyCharacterSheet
