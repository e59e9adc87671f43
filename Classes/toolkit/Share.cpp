/*
 * Passes texts and pictures to other applications: to LINE by opening a link, in which a message
 * is percent-encoded first, and to Twitter through the platform's host.
 */
#include "Classes/toolkit/Share.h"

#include "engine/files/Url.h"
#include "platform/Host.h"

std::string url_encode(const std::string& text) {
    return engine::percentEncode(text);
}

void Share::lineSendMessage(const std::string& text) {
    engine::openUrl("line://msg/text/" + url_encode(text));
}

void Share::lineSendImage(const std::string& path) {
    engine::openUrl("line://msg/image/" + path);
}

void Share::twitter(const std::string& message, const std::string& link, const std::string& imagePath) {
    platform::host().twitter(message, link, imagePath);
}
