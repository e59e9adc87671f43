#pragma once

#include "Classes/home/HomePart.h"

/// The switches and volumes of the options page. Every change is saved at once.
class Settings : public HomePart {
public:
    Settings(MenuScene& scene, engine::Node& parent);

    /// Does nothing for a tag that is not one of the settings'.
    void onClick(HomeTag tag);

private:
    /// Two buttons in one place, of which one shows.
    struct Switch {
        ButtonSprite* onFace;
        ButtonSprite* offFace;

        void show(OnOff state) const;
    };

    struct AudioLayout;

    struct AudioRow {
        Switch faces;
        Text* onText;
        engine::Node* volumeControls;
        Text* volumeText;

        void show(OnOff state, int volume) const;
    };

    Switch addSwitch(engine::Node& parent, const std::string& frame, HomeTag tag, engine::Vec2 position);
    AudioRow addAudioRow(engine::Node& parent, const AudioLayout& layout);
    void switchMusic();
    void toggle(OnOff& state);
    void stepVolume(int& volume, int step);
    void show() const;

    AudioRow music_;
    AudioRow sound_;
    Switch low_;
};
