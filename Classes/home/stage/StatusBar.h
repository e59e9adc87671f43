#pragma once

#include <optional>

#include "Classes/home/HomePart.h"
#include "Classes/rules/Stamina.h"

/// The bar along the top of the stage page: level, experience, stamina, gems and gold.
class StatusBar : public HomePart {
public:
    StatusBar(MenuScene& scene, engine::Node& page);

    void showPurse();
    /// No `wait` means that stamina is full.
    void showStamina(int max, std::optional<rules::StaminaWait> wait);
    /// For as long as there is no clock to tell the stamina by.
    void showStaminaUnknown();

private:
    ExSprite* addGauge(const std::string& file, float x);
    void fillGauge(ExSprite& gauge, int value, int full) const;

    ExSprite* backTop;
    ExSprite* gejiKodoP = nullptr;
    float kodoGaugeWidth = 0;
    Text* goldText = nullptr;
    Text* juelText = nullptr;
    Text* staminaText = nullptr;
    Text* timeLeftText = nullptr;
};
