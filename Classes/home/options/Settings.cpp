/*
 * Shows and changes the music, sound and scene-skipping switches and the two volumes. The
 * constructor builds the controls, and onClick maps a tag to a change of info, made inside the
 * scene's transact. Then show() redraws everything from info, so a change that did not go through
 * leaves the old state on screen.
 */
#include "Classes/home/options/Settings.h"

#include "Classes/home/MenuScene.h"
#include "engine/audio/Audio.h"

using engine::Node;

// What differs between the music and sound rows. The other heights in a row are offsets from y, so
// moving a row means changing this one number.
struct Settings::AudioLayout {
    const char* caption;
    const char* frame;
    float y;
    HomeTag switchTag;
    HomeTag plusTag;
    HomeTag minusTag;
};

namespace {

constexpr int maxVolume = 10;
constexpr float stepButtonScale = 0.9f;
constexpr char silentNotice[] = "No sound device was found, so the game is silent.";

}  // namespace

Settings::Settings(MenuScene& scene, Node& parent)
    : HomePart(scene),
      music_(addAudioRow(parent,
                         {"Music", "btnMusic", 517, HomeTag::BtnMusic, HomeTag::BtnMusicPlus, HomeTag::BtnMusicMinus})),
      sound_(addAudioRow(parent,
                         {"Sound", "btnSound", 397, HomeTag::BtnSound, HomeTag::BtnSoundPlus, HomeTag::BtnSoundMinus})),
      low_(addSwitch(parent, "btnLow", HomeTag::BtnLow, {635, 284})) {
    addText(parent, {704, 312}, captionStyle(28), "Skip some scenes");
    addText(parent, {704, 287}, captionStyle(23), "Check here if battle gets too intense.");
    // Else the switches would say On, and nothing would be heard.
    if (engine::audioIsSilent()) addText(parent, {47, 345}, captionStyle(26), silentNotice);
    show();
}

// The On and Off faces share a tag and a place, and one is visible at a time, so a click means the
// same whichever is shown.
Settings::Switch Settings::addSwitch(Node& parent, const std::string& frame, HomeTag tag, engine::Vec2 position) {
    return {addButton(parent, frame, tag, position), addButton(parent, frame + "2", tag, position)};
}

Settings::AudioRow Settings::addAudioRow(Node& parent, const AudioLayout& layout) {
    addText(parent, {47, layout.y}, captionStyle(40), layout.caption);
    // The step buttons and the number sit in a group of their own, so that they can be hidden
    // together while the switch is off.
    Node* volumeControls = addGroup(parent);
    addButton(*volumeControls, "btnPlus", layout.plusTag, {466, layout.y - 10})->setScale(stepButtonScale);
    addButton(*volumeControls, "btnMinus", layout.minusTag, {357, layout.y - 10})->setScale(stepButtonScale);
    return {
        .faces = addSwitch(parent, layout.frame, layout.switchTag, {187, layout.y - 16}),
        .onText = addText(parent, {287, layout.y}, captionStyle(40)),
        .volumeControls = volumeControls,
        .volumeText = addText(*volumeControls, {444, layout.y}, captionStyle(43, anchor::bottomCentre)),
    };
}

void Settings::onClick(HomeTag tag) {
    switch (tag) {
        case HomeTag::BtnMusic: switchMusic(); break;
        case HomeTag::BtnSound: toggle(info.soundFlg); break;
        case HomeTag::BtnLow: toggle(info.lowFlg); break;
        case HomeTag::BtnMusicPlus:
        case HomeTag::BtnMusicMinus:
            stepVolume(info.musicVol, tag == HomeTag::BtnMusicPlus ? 1 : -1);
            // The music may be playing, so the resource manager is told of the new volume at once.
            resourceUtil.setVolume();
            break;
        case HomeTag::BtnSoundPlus: stepVolume(info.soundVol, 1); break;
        case HomeTag::BtnSoundMinus: stepVolume(info.soundVol, -1); break;
        // An unknown tag changes nothing, so it leaves before the redraw.
        default: return;
    }
    show();
}

void Settings::switchMusic() {
    // The resource manager heeds the switch, so the music is paused before it goes off and resumed after it comes on.
    if (info.musicFlg == OnOff::On) resourceUtil.pauseMusic();
    toggle(info.musicFlg);
    // The flag is read again instead of assumed. If switching off was not saved, it is still On,
    // and the music paused above starts again.
    if (info.musicFlg == OnOff::On) resourceUtil.resumeMusic(scene_.audio.townMusic(baseData.town()));
}

void Settings::toggle(OnOff& state) {
    // Unless it is saved, the switch stays as it was.
    (void)scene_.transact([&] { state = state == OnOff::On ? OnOff::Off : OnOff::On; });
}

void Settings::stepVolume(int& volume, int step) {
    // Volumes stay within 0 to 10. A step past either end returns before the transaction, so
    // nothing is saved: plus at 10 or minus at 0 has no effect.
    if (step > 0 ? volume >= maxVolume : volume <= 0) return;
    (void)scene_.transact([&] { volume += step; });
}

void Settings::show() const {
    music_.show(info.musicFlg, info.musicVol);
    sound_.show(info.soundFlg, info.soundVol);
    low_.show(info.lowFlg);
}

void Settings::Switch::show(OnOff state) const {
    onFace->setVisible(state == OnOff::On);
    offFace->setVisible(state != OnOff::On);
}

void Settings::AudioRow::show(OnOff state, int volume) const {
    faces.show(state);
    onText->setText(state == OnOff::On ? "On" : "Off");
    // Hiding the group means that the volume can be stepped only while its switch is on.
    volumeControls->setVisible(state == OnOff::On);
    volumeText->setText(std::to_string(volume));
    // The fit depends on the text, so it follows setText; "10" is wider than a single digit and
    // must still clear the buttons on both sides.
    volumeText->fitWidth(48);
}
