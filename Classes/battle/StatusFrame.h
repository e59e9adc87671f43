#pragma once

#include "Classes/battle/Canvas.h"

namespace battle {

/// A combatant's level, name, HP and BP.
class StatusFrame {
public:
    StatusFrame(Canvas canvas, Vec2 position);

    void setLevel(int level, const std::string& caption = "Lv ");
    void setName(const std::string& name);
    void showHp(int nowHp, int hp) { hp_.show(static_cast<float>(nowHp), hp); }
    void showBp(float nowBp, int bp) { bp_.show(nowBp, bp); }

    void setVisible(bool visible) { waku_->setVisible(visible); }
    /// Hides the frame behind an empty one that fades out.
    void fadeAway();

private:
    class Meter {
    public:
        Meter(const Canvas& frame, const char* caption, const char* image, Vec2 barPosition);

        void show(float now, int maximum);

    private:
        const char* caption_;
        ExSprite* geji_;
        engine::Rect fullBar_;
        Text* text_;
        std::pair<int, int> shown_{-1, -1};
    };

    Canvas canvas_;
    ExSprite* waku_;
    Text* lvText_;
    Text* nameText_;
    Meter hp_;
    Meter bp_;
};

}  // namespace battle
