#include "Classes/home/town/Clouds.h"

#include "Classes/common/Random.h"
#include "Classes/common/Screen.h"

namespace {

struct CloudLayer {
    const char* frame;
    float y;
    float step;  ///< points a frame
    float heavenStep;
    float restartX;
};

// The clouds keep to the sky above the roofs, at the pixels of the art, so that they wash out no house and stay as
// crisp as every other cloud. The lower a cloud, the nearer and faster it is.
// clang-format off
constexpr CloudLayer layers[]{
    {"kumo11", 515, 0.856f, 0.5f,  -600},
    {"kumo12", 535, 0.66f,  0.36f, -550},
    {"kumo13", 555, 0.5f,   0.22f, -500},
    {"kumo14", 575, 0.39f,  0.15f, -450},
    {"kumo15", 595, 0.3f,   0.1f,  -400},
};
// clang-format on

}  // namespace

Clouds::Clouds(MenuScene& scene, engine::Node& page, int z) : HomePart(scene), sky_(addGroup(page, z)) {
    for (const CloudLayer& layer : layers) {
        ExSprite* cloud = addSprite(*sky_, layer.frame, {randomHundredths() * screenWidth, layer.y});
        cloud->setGlobalZOrder(sceneryDepth);
        clouds_.push_back(cloud);
    }
}

void Clouds::drift() {
    for (std::size_t index = 0; index < clouds_.size(); ++index) {
        const CloudLayer& layer = layers[index];
        const float x = clouds_[index]->getX() + (baseData.town() == Town::Town3 ? layer.heavenStep : layer.step);
        clouds_[index]->setX(x > screenWidth ? layer.restartX : x);
    }
}
