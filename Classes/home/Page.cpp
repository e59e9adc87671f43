/*
 * Puts the page's group on the page layer, hidden until `setVisible(true)`.
 */
#include "Classes/home/Page.h"

#include "Classes/home/MenuScene.h"

Page::Page(MenuScene& scene) : HomePart(scene), page_(*addGroup(scene, home_layer::page)) {
    page_.setVisible(false);
}
