#pragma once

#include "Classes/home/HomePart.h"

/// What one tab shows. Every page is built once, at start-up, and is then only shown and hidden.
class Page : public HomePart {
public:
    explicit Page(MenuScene& scene);

    void setVisible(bool visible) { page_.setVisible(visible); }

    /// The page has just come on screen, at start-up or by a tab switch: bring it up to date.
    virtual void onEnter() {}
    /// The page is about to go: close whatever it has open.
    virtual void onLeave() {}

protected:
    /// The parent of all that is on the page. Hidden at first.
    engine::Node& page_;
};
