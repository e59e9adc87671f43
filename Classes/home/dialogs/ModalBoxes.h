#pragma once

#include <memory>

#include "Classes/data/Database.h"
#include "Classes/home/HomePart.h"
#include "engine/scene/Sprite.h"

class NameDialog;

/// The dark veil and the boxes that open on it, one at a time. While the veil is up, only what is on it takes taps.
class ModalBoxes : public HomePart {
public:
    explicit ModalBoxes(MenuScene& scene);
    ~ModalBoxes() override;

    void showMessage(const std::string& text);
    void showMessage2(const std::string& title, const std::string& text);
    /// Tells the player that the progress just made could not be saved, and why.
    void showNotSaved(SaveFault reason);
    /// The gem menu, which offers a stamina refill and a video.
    void showMessageDai(const std::string& text);
    void inputDialogName();
    /// The veil without a box, and so without a way for the player to close it.
    void showVeil();
    /// Takes the veil away, with whatever box is on it.
    void close();

    bool isAskingName() const;
    std::string typedName() const;

    /// For what else is to be shown on the veil.
    engine::Node& veilNode() const { return *veil; }

private:
    void buildBoxes();
    ExSprite* addBox(const std::string& frame);
    void openBox(ExSprite& box, engine::Vec2 maidenOffset, engine::Vec2 closeCentre);

    Rectangle* veil;
    engine::Ref<engine::Sprite> frost;  ///< what the veil dims, while it is up
    ExSprite* msgBox = nullptr;
    Text* msgBoxText = nullptr;
    ExSprite* msgBox2 = nullptr;
    Text* msgBox2Title = nullptr;
    Text* msgBox2Text = nullptr;
    ExSprite* gemMenu = nullptr;
    Text* gemMenuText = nullptr;
    ButtonSprite* btnClose = nullptr;
    AnimatedSprite* gemMenuMaiden = nullptr;
    std::unique_ptr<NameDialog> nameDialog;
};
