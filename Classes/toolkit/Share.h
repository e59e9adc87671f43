#pragma once

#include <string>

/// Makes a text safe to be part of a link.
std::string url_encode(const std::string& text);

/// Hands things to other applications.
class Share {
public:
    static void lineSendMessage(const std::string& text);
    static void lineSendImage(const std::string& path);
    static void twitter(const std::string& message, const std::string& link, const std::string& imagePath);
};
