#pragma once

#include <vector>

#include "Classes/home/HomePart.h"
#include "Classes/home/list/ListViewItem.h"

/// The panel that four pages share: a scrolling list on the right, and the touched row's details on the left. A page
/// that puts buttons of its own on the panel hides them again when it closes the panel.
class ListPanel : public HomePart {
public:
    explicit ListPanel(MenuScene& scene);

    /// Shows a catalogue under a line that counts what has been obtained.
    void showCatalogue(std::vector<ListViewItem> rows, const std::string& countLine);
    /// Shows the panel with no list and no details.
    void showBlank();
    void close();

    void setTouchEnabled(bool enabled);

    /// The panel's picture, which is the parent of everything on it.
    ExSprite& node() const { return *listBack; }

private:
    ExSprite* listBack;
};
