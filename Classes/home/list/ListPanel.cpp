#include "Classes/home/list/ListPanel.h"

#include "Classes/home/MenuScene.h"

ListPanel::ListPanel(MenuScene& scene)
    : HomePart(scene), listBack(addSprite(scene, "listBack", {282, 90}, home_layer::listPanel)) {
    close();
}

void ListPanel::showCatalogue(std::vector<ListViewItem>, const std::string&) {
    showBlank();
}
void ListPanel::showBlank() {
    listBack->setVisible(true);
}
void ListPanel::close() {
    listBack->setVisible(false);
}
void ListPanel::setTouchEnabled(bool) {}
