/*
 * Answers the buff rules' questions about the account from the live character models and the
 * session. Without a session the creation time is a default `DateTime`, so the caller needs no
 * check for one.
 */
#include "player/rules/buffs/BuffServices.h"

#include "player/ports/CharacterModels.h"
#include "session/QXVantelManager.h"

namespace ember {
namespace {

class LiveBuffServices final : public BuffServices {
public:
    double GetVipBuffValue(StatType type) const override { return CharacterModels::GetVipBuffValue(type); }

    DateTime CharacterCreatedTime() const override {
        const QXVantelManager* session = QXVantelManager::Find();
        return session ? session->CharacterCreatedTime() : DateTime();
    }
};

}  // namespace

std::unique_ptr<BuffServices> BuffServices::MakeLive() {
    return std::make_unique<LiveBuffServices>();
}

}  // namespace ember
