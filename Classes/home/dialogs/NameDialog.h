#pragma once

#include "Classes/home/HomePart.h"

namespace engine {
class EditBox;
}

/// Asks for a character's new name.
class NameDialog : public HomePart {
public:
    NameDialog(MenuScene& scene, engine::Node& parent);

    /// Opens with an empty input box that has the keyboard.
    void open();
    void close();
    bool isOpen() const { return nameDialog->isVisible(); }
    const std::string& typedName() const;

private:
    ExSprite* nameDialog;
    engine::EditBox* nameEditBox = nullptr;
};
