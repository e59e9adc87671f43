#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/EffectMixer.h"

struct mpg123_handle_struct;

namespace engine {

/// Decodes an MP3 file, a piece at a time, into stereo frames at the mixer's rate. One thread at a time may use it,
/// any thread: it takes no lock that the sound device or another decoder holds.
class Mp3Decoder {
public:
    using Frame = EffectMixer::Frame;

    /// Whether a file that begins with `head` is to be decoded here: it starts with a tag or with a frame of MPEG
    /// audio.
    static bool recognises(std::span<const std::uint8_t> head);

    /// The whole file, or nothing, with the reason in `error`, when not a frame of it can be decoded.
    static std::optional<std::vector<Frame>> decodeWhole(const std::string& path, std::string& error);

    /// Opens the file. A failure to open it is told by the first `read`.
    explicit Mp3Decoder(const std::string& path);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// How many frames the file holds, as its header or its size says, if either does.
    std::optional<std::size_t> length() const;

    /// Fills `into` from its start with the next frames, and gives how many. Fewer come only at the end of the file or
    /// on a failure, and then `error` says which.
    std::size_t read(std::span<Frame> into);

    /// Why no more frames come: empty at the end of the file.
    const std::string& error() const { return error_; }

private:
    struct Close {
        void operator()(mpg123_handle_struct* decoder) const;
    };

    std::unique_ptr<mpg123_handle_struct, Close> decoder_;
    std::string error_;
    bool over_ = false;
};

}  // namespace engine
