#pragma once

#include <optional>

#include "Classes/home/Page.h"
#include "Classes/home/options/Settings.h"
#include "Classes/home/options/Sharing.h"

/// The sixth tab: settings, sharing, the two catalogues and the help sheet.
class OptionsPage : public Page {
public:
    using Page::Page;

    void showMenu6();
    void onClickMenu6(ButtonSprite& button);
    void onLeave() override { closePanel(); }

    Sharing& sharing() { return *sharing_; }

private:
    enum class View { Plain, Catalogue, HelpSheet };

    void buildHelpSheet();
    void openCatalogue(const std::string& kinds);
    void openHelpSheet();
    void closePanel();
    void show(View view);

    /// All of the page but the catalogue buttons, which stay beside an open catalogue.
    engine::Node* controls_ = nullptr;
    engine::Node* catalogueButtons_ = nullptr;
    engine::Node* optionsAnchor = nullptr;  ///< carries the help sheet, on the list panel
    ButtonSprite* btnBatsu = nullptr;
    std::optional<Settings> settings_;
    std::optional<Sharing> sharing_;
};
