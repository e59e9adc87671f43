/*
 * Builds one button and one badge for each row of a table of channels, and turns a tap into a
 * post. The share text goes into the shared `BaseData`, the host and the bridge are asked whether
 * the service can be reached, and a picture is drawn, saved and posted. From the saving on, the
 * work runs in callbacks that hold a table row but not the `Sharing` object. The outcome lands in
 * a pending and a done flag, and `dueReward` later weighs the done flag against the progress
 * record.
 */
#include "Classes/home/options/Sharing.h"

#include "BuildSettings.h"
#include "Classes/home/MenuScene.h"
#include "Classes/home/dialogs/ModalBoxes.h"
#include "engine/base/Log.h"
#include "engine/scene/RenderTexture.h"
#include "platform/Host.h"
#include "platform/SocialShareBridge.h"

using platform::ShareResult;
using platform::ShareService;
using platform::SocialShareBridge;

struct ShareChannel {
    HomeTag tag;
    const char* frame;
    float y;
    // The pointers to members let the same code serve both rows: `state.*channel.done` is
    // `twitterShareDone` for the first and `lineShareDone` for the second.
    std::string (platform::Host::*check)();
    ShareService service;
    const char* failure;
    bool BaseData::*pending;
    bool BaseData::*done;
    ShareState Info::*state;
};

namespace {

/// The page is shared by opening it in a browser.
constexpr char noBrowser[] = "No browser could be opened.";

// The callbacks keep references to these rows, which stay valid because the table has static
// storage. A row's index is also that of its badge, so `badges_` must have as many places as there
// are rows.
constexpr std::array<ShareChannel, 2> channels{{
    {HomeTag::BtnTweet, "btnTweet", 501, &platform::Host::checkTwitter, ShareService::Twitter,
     "Unable to connect to Twitter.", &BaseData::twitterSharePending, &BaseData::twitterShareDone, &Info::twitterFlg},
    {HomeTag::BtnLine, "btnLine", 381, &platform::Host::checkLine, ShareService::Facebook,
     "Unable to connect to Facebook.", &BaseData::lineSharePending, &BaseData::lineShareDone, &Info::lineFlg},
}};

// At level 12 the text begins "Vandrel 2  Lv12 ". The space at its end separates it from "Android"
// where no line break follows.
std::string shareText(const ShareChannel& channel, int level) {
    const std::string boast = "Vandrel 2  Lv" + std::to_string(level) + " ";
    const std::string link = settings::storeUrl;
    if (channel.service == ShareService::Twitter) return boast + "\nAndroid " + link + "\nIOS " + link;
    return boast + "Android " + link;
}

/// Reaches the scene only through `sharedScene`, since the answer may come after the scene has gone.
void takeResult(const ShareChannel& channel, ShareResult result) {
    BaseData& state = *BaseData::shared();
    switch (result) {
        case ShareResult::Success: state.*channel.done = true; break;
        case ShareResult::Failed:
            // Left pending, it would count as done at the next return to the foreground.
            state.*channel.pending = false;
            // The flag is already cleared by now, so a failure is recorded even when there is no
            // scene left to show the message.
            if (MenuScene* scene = MenuScene::sharedScene()) scene->boxes->showMessage(noBrowser);
            break;
        case ShareResult::Canceled: engine::debugLog("Canceled"); break;
    }
}

void post(const ShareChannel& channel, const std::string& imagePath) {
    // Raised before the bridge is called: if the answer came within the call, raising it
    // afterwards would undo the clearing in `takeResult`.
    BaseData::shared()->*channel.pending = true;
    SocialShareBridge::postMessage(channel.service, BaseData::shared()->shareText, imagePath,
                                   [&channel](ShareResult result) { takeResult(channel, result); });
}

}  // namespace

Sharing::Sharing(MenuScene& scene, engine::Node& parent) : HomePart(scene) {
    for (std::size_t index = 0; index < channels.size(); ++index) {
        const ShareChannel& channel = channels[index];
        addButton(parent, channel.frame, channel.tag, {650, channel.y});
        engine::Node* badge = badges_[index] = addGroup(parent);
        addSprite(*badge, "juel2", {753, channel.y + 23})->setScale(2.4f);
        addText(*badge, {833, channel.y + 16}, captionStyle(40), "× " + std::to_string(reward));
    }
    // Needs both badges, since it goes through all of `badges_` without a check for null.
    showBadges();
}

void Sharing::showBadges() const {
    for (std::size_t index = 0; index < channels.size(); ++index) {
        // A share that is done but still waits for its reward keeps its badge.
        badges_[index]->setVisible(info.*channels[index].state != ShareState::Rewarded);
    }
}

void Sharing::onClick(HomeTag tag) {
    for (const ShareChannel& channel : channels) {
        if (channel.tag == tag) share(channel);
    }
}

void Sharing::share(const ShareChannel& channel) {
    // Stored rather than passed along, because `post` reads it back from `BaseData` once the
    // picture is saved.
    baseData.shareText = shareText(channel, info.level);
    if ((platform::host().*channel.check)() == "ok" && SocialShareBridge::isAvailable(channel.service)) {
        postWithPicture(channel);
    } else {
        scene_.boxes->showMessage(channel.failure);
    }
}

void Sharing::postWithPicture(const ShareChannel& channel) {
    ExSprite* icon = resourceUtil.getSprite("icon-320");
    // (640 - 320) / 2 = 160 centres an icon 320 wide in the picture.
    icon->setX(160);
    const auto picture = engine::make<engine::RenderTexture>(640, 320);
    picture->capture(*icon);
    picture->saveToFile("icon.png", [&channel](const std::string& path) { post(channel, path); });
}

// With both rewards due, the first row's is returned, and the second's turn comes once the caller
// has changed the state behind the pointer.
ShareState* Sharing::dueReward() const {
    for (const ShareChannel& channel : channels) {
        ShareState& state = info.*channel.state;
        if (baseData.*channel.done && state == ShareState::NotRewarded) return &state;
    }
    return nullptr;
}
