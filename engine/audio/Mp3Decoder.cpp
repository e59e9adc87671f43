/*
 * Turns MP3 data into the mixer's frames with libmpg123. A decoder gets its handle and opens its
 * file when it is constructed, and `read` then pulls samples until the library reports an end or
 * an error. Either one sets `over_`, which stops all later reads. `decodeWhole` runs the same loop
 * over a short-lived decoder and gathers the pieces.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

namespace engine {
namespace {

constexpr std::size_t pieceFrames = 4096;

/// A decoder that gives nothing but the mixer's format, and says nothing on standard error about a damaged frame.
mpg123_handle* newDecoder(std::string& error) {
    // Only libraries older than the one that the game is built with need this, once, before the first decoder.
    static const int ready = mpg123_init();
    int status = ready;
    mpg123_handle* decoder = ready == MPG123_OK ? mpg123_new(nullptr, &status) : nullptr;
    // Clearing the accepted formats first leaves the one added next as the only output, so the
    // decoded bytes can be written straight into an array of `Frame`.
    if (decoder && mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
        mpg123_format_none(decoder) == MPG123_OK &&
        mpg123_format(decoder, EffectMixer::framesPerSecond, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK) {
        return decoder;
    }
    // With a handle the message is taken from it, so this comes before the handle is deleted;
    // without one there is only the status.
    error = decoder ? mpg123_strerror(decoder) : mpg123_plain_strerror(status);
    mpg123_delete(decoder);
    return nullptr;
}

}  // namespace

void Mp3Decoder::Close::operator()(mpg123_handle* decoder) const {
    mpg123_close(decoder);
    mpg123_delete(decoder);
}

bool Mp3Decoder::recognises(std::span<const std::uint8_t> head) {
    if (head.size() >= 3 && head[0] == 'I' && head[1] == 'D' && head[2] == '3') return true;
    // The first eleven bits of an MPEG audio frame are all set. So ff fb passes, as fb & e0 is e0,
    // while ff d8 does not, as d8 & e0 is c0.
    return head.size() >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0;
}

std::optional<std::vector<Mp3Decoder::Frame>> Mp3Decoder::decodeWhole(const std::string& path, std::string& error) {
    Mp3Decoder file(path);
    std::vector<Frame> frames;
    // The length only sizes the allocation; the loop below goes by what is really decoded.
    frames.reserve(file.length().value_or(0));
    std::vector<Frame> piece(pieceFrames);
    for (std::size_t read; (read = file.read(piece)) > 0;)
        frames.insert(frames.end(), piece.begin(), piece.begin() + read);
    // Sound that came before a failure is kept, and the failure is then not passed on.
    if (!frames.empty()) return frames;
    error = file.error().empty() ? "it holds no sound" : file.error();
    return std::nullopt;
}

Mp3Decoder::Mp3Decoder(const std::string& path) : decoder_(newDecoder(error_)) {
    if (decoder_ && mpg123_open(decoder_.get(), path.c_str()) != MPG123_OK) {
        error_ = mpg123_strerror(decoder_.get());
        decoder_.reset();
    }
    // Without an open file the decoder counts as over, so `read` gives 0 and never hands the
    // library a null handle.
    over_ = !decoder_;
}

Mp3Decoder::~Mp3Decoder() = default;

std::optional<std::size_t> Mp3Decoder::length() const {
    if (!decoder_) return std::nullopt;
    const off_t frames = mpg123_length(decoder_.get());
    if (frames < 0) return std::nullopt;
    return static_cast<std::size_t>(frames);
}

std::size_t Mp3Decoder::read(std::span<Frame> into) {
    std::size_t filled = 0;
    while (!over_ && filled < into.size()) {
        std::size_t bytes = 0;
        const int status =
            mpg123_read(decoder_.get(), into.data() + filled, (into.size() - filled) * sizeof(Frame), &bytes);
        // Counted before the status is looked at, so that frames arriving together with an end or
        // an error are not lost.
        filled += bytes / sizeof(Frame);
        // A new format is only an announcement, which comes before the first samples, so reading
        // goes on.
        if (status == MPG123_OK || status == MPG123_NEW_FORMAT) continue;
        over_ = true;
        if (status != MPG123_DONE) error_ = mpg123_strerror(decoder_.get());
    }
    return filled;
}

}  // namespace engine
