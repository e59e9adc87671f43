#include "tools/soak/WayHome.h"

#include "Classes/battle/WeaponButton.h"
#include "tools/bot/Hands.h"

namespace soak {

void goHome(Driver& game) {
    // The map may be a last glimpse before a scene change, so it has to stay for a while.
    constexpr int beatsOnMap = 3;
    constexpr int patience = bot::Hands::beatsIn(600);
    bot::Hands hands(game);
    int seen = 0;
    const auto isOnMap = [&] {
        seen = bot::isIn(SceneId::Home) && hands.sees(HomeTag::StageIcon) ? seen + 1 : 0;
        return seen == beatsOnMap;
    };
    hands.repeat("get back to the stage map", patience, isOnMap, [&] {
        if (bot::isIn(SceneId::Battle)) {
            // The first lessons allow nothing but a throw.
            hands.pressFirstOf(BattleTag::BtnTettai, BattleTag::BtnStop, BattleTag::Buki1, BattleTag::Buki2);
        } else {
            hands.pressFirstOf(HomeTag::BtnClose, HomeTag::BtnReviewClose, HomeTag::BtnCancel, HomeTag::BtnBatsu,
                               Tab::Stage);
        }
    });
}

}  // namespace soak
