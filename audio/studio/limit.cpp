// Usage: vandrel-limit CEILING [LOOPSTART] < RAW > RAW
// Holds a sound's peaks at CEILING dBFS. Reads and writes interleaved stereo floats at 44.1 kHz. The gain comes down
// ahead of each peak, through a short look-ahead, and recovers slowly after it, so that nothing but the loudest
// moments is touched. A looping piece goes back to frame LOOPSTART from its end, and the limiter looks ahead across
// that wrap, so that the gain at the end is the gain at the loop's start. Silence follows a sound that does not loop.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

constexpr int channels = 2;
constexpr double framesPerSecond = 44100;
constexpr std::size_t lookAhead = 88;  // 2 ms
constexpr double releaseSeconds = 0.08;

struct Frame {
    float left;
    float right;
};

/// The gain that each frame of `played` must have for its peak to stay under `ceiling`.
std::vector<double> neededGains(const std::vector<Frame>& played, double ceiling) {
    std::vector<double> gains(played.size());
    std::ranges::transform(played, gains.begin(), [ceiling](const Frame& frame) {
        const double peak = std::max(std::abs(frame.left), std::abs(frame.right));
        return peak > ceiling ? ceiling / peak : 1.0;
    });
    return gains;
}

/// The lowest of the gains from each frame to `lookAhead` frames later.
std::vector<double> lowestAhead(const std::vector<double>& gains) {
    std::vector<double> lowest(gains.size());
    std::deque<std::size_t> candidates;  // rising gains, by frame
    for (std::size_t i = gains.size(); i-- > 0;) {
        while (!candidates.empty() && gains[candidates.back()] >= gains[i]) candidates.pop_back();
        candidates.push_back(i);
        while (candidates.front() > i + lookAhead) candidates.pop_front();
        lowest[i] = gains[candidates.front()];
    }
    return lowest;
}

/// The gain that is applied: the look-ahead's lowest, averaged over as many frames again, which glides into each peak
/// yet stays under what every frame needs, and then let back up no faster than the release.
std::vector<double> appliedGains(const std::vector<double>& lowest) {
    std::vector<double> applied(lowest.size());
    const double recovery = 1 - std::exp(-1 / (releaseSeconds * framesPerSecond));
    const auto window = static_cast<double>(lookAhead + 1);
    double sum = window;  // the gain of 1 that comes before the piece
    double gain = 1;
    for (std::size_t i = 0; i < lowest.size(); i++) {
        sum += lowest[i] - (i > lookAhead ? lowest[i - lookAhead - 1] : 1);
        const double glided = sum / window;
        gain = std::min(glided, gain + (1 - gain) * recovery);
        applied[i] = gain;
    }
    return applied;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("Usage: vandrel-limit CEILING [LOOPSTART] < RAW > RAW\n", stderr);
        return 2;
    }
    const double ceiling = std::pow(10, std::atof(argv[1]) / 20);
    const bool loops = argc == 3;
    const auto loopStart = loops ? static_cast<std::size_t>(std::atoll(argv[2])) : 0;

    std::vector<Frame> played;
    Frame frame{};
    while (std::fread(&frame, sizeof(float), channels, stdin) == channels) played.push_back(frame);
    const std::size_t length = played.size();
    if (loops && loopStart >= length) {
        std::fputs("vandrel-limit: the loop starts after the end\n", stderr);
        return 1;
    }
    // What plays after the end, so that the gain can come down ahead of it.
    for (std::size_t i = 0; i < 2 * lookAhead + 1; i++)
        played.push_back(loops ? played[loopStart + i % (length - loopStart)] : Frame{});

    const auto gains = appliedGains(lowestAhead(neededGains(played, ceiling)));
    for (std::size_t i = 0; i < length; i++) {
        const Frame limited{static_cast<float>(played[i].left * gains[i]),
                            static_cast<float>(played[i].right * gains[i])};
        std::fwrite(&limited, sizeof(float), channels, stdout);
    }
    return std::ferror(stdout) ? 1 : 0;
}
