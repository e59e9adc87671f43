/*
 * Harms a file's bytes at random but repeatably, since each choice is drawn from the Chance passed
 * in. `damaged` decides once whether the bytes are text or binary, then picks harms by weight and
 * gives each a fresh place within what the last one left. For a PNG, `resealPng` has to run after
 * that, on the finished bytes.
 */
#include "tools/soak/Damage.h"

#include <algorithm>
#include <cstring>

#include <netinet/in.h>
#include <zlib.h>

namespace soak {
namespace {

/// A binary format says most about itself at its start, so that gets more than its share.
std::size_t anyPlace(const std::string& bytes, Chance& chance) {
    // Each reach is equally likely: one in five stays within the first 32 bytes, one in five
    // within 512, and npos stands for the whole file. The bytes must not be empty, or `below`
    // would divide by zero.
    constexpr std::size_t reaches[] = {32, 512, std::string::npos, std::string::npos, std::string::npos};
    return chance.below(std::min(bytes.size(), chance.among(reaches)));
}

std::size_t anyLength(Chance& chance) {
    return 1 + chance.below(chance.oneIn(2) ? 8 : 200);
}

void flipBit(std::string& bytes, std::size_t place, Chance& chance) {
    bytes[place] = static_cast<char>(bytes[place] ^ 1 << chance.below(8));
}

void overwrite(std::string& bytes, std::size_t place, Chance& chance) {
    constexpr char extremes[] = {'\0', '\x7f', '\x80', '\xff'};
    // One to four bytes, fewer at the end of the file, whose size stays the same.
    const std::size_t count = std::min(1 + chance.below(4), bytes.size() - place);
    bytes.replace(place, count, count, chance.among(extremes));
}

void cutShort(std::string& bytes, std::size_t place, Chance&) {
    bytes.resize(place);
}

void dropStretch(std::string& bytes, std::size_t place, Chance& chance) {
    bytes.erase(place, anyLength(chance));
}

/// Many repeats make deep nesting and long lists.
void repeatStretch(std::string& bytes, std::size_t place, Chance& chance) {
    const std::string stretch = bytes.substr(place, anyLength(chance));
    std::string repeats;
    // One time in four a stretch is repeated 5000 times, so 200 bytes grow by a million.
    for (int count = chance.oneIn(4) ? 5000 : 1; count > 0; --count) repeats += stretch;
    bytes.insert(place, repeats);
}

void replaceNumber(std::string& bytes, std::size_t, Chance& chance) {
    constexpr char digits[] = "0123456789.";
    constexpr const char* extremes[] = {"0",     "-1",    "1",          "0.000001",    "1e-40", "999", "9999", "65536",
                                        "99999", "-9999", "2147483647", "99999999999", "3e38",  "nan", "inf",  ""};
    // The search starts anywhere and does not wrap, so it may begin inside a number: from the
    // third digit of 12345, only 345 is replaced. With no digit further on, nothing changes.
    const std::size_t start = bytes.find_first_of(digits, chance.below(bytes.size()));
    if (start == std::string::npos) return;
    bytes.replace(start, bytes.find_first_not_of(digits, start) - start, chance.among(extremes));
}

struct Harm {
    int weight;
    void (*inflict)(std::string& bytes, std::size_t place, Chance& chance);
};

// Harm that keeps a file's structure gets furthest, and what does so depends on the kind of file.
constexpr Harm harmsToText[] = {{12, replaceNumber}, {2, flipBit},     {1, overwrite},
                                {1, cutShort},       {2, dropStretch}, {2, repeatStretch}};
constexpr Harm harmsToBinary[] = {{8, flipBit}, {8, overwrite}, {1, cutShort}, {1, dropStretch}, {1, repeatStretch}};

}  // namespace

std::string damaged(std::string bytes, Chance& chance) {
    const bool isText = bytes.find('\0') == std::string::npos;
    constexpr int mostHarms[] = {1, 1, 3, 20};
    const int most = chance.among(mostHarms);
    // A cut at place 0 leaves nothing, and no place can be drawn from that, so the loop stops
    // there.
    for (int count = chance.between(1, most); count > 0 && !bytes.empty(); --count) {
        const Harm& harm = isText ? chance.byWeight(harmsToText) : chance.byWeight(harmsToBinary);
        harm.inflict(bytes, anyPlace(bytes, chance), chance);
    }
    return bytes;
}

void resealPng(std::string& bytes) {
    // After the signature, each chunk is a length, a type, that many bytes, and a checksum of the type and the bytes.
    constexpr std::size_t signature = 8;
    constexpr std::size_t field = 4;
    // The smallest chunk has no data and takes 12 bytes.
    for (std::size_t chunk = signature; chunk + 3 * field <= bytes.size();) {
        std::uint32_t length = 0;
        std::memcpy(&length, &bytes[chunk], field);
        // The type and the data. A first chunk with 13 bytes of data covers 17, has its checksum
        // at 29, and is followed by the next chunk at 33.
        const std::size_t covered = field + ntohl(length);
        const std::size_t seal = chunk + field + covered;
        // A damaged length can point past the end. Where the next chunk starts is then unknown, so
        // the rest stays as it is.
        if (seal + field > bytes.size()) return;
        const std::uint32_t checksum =
            htonl(crc32_z(0, reinterpret_cast<const Bytef*>(&bytes[chunk + field]), covered));
        std::memcpy(&bytes[seal], &checksum, field);
        chunk = seal + field;
    }
}

}  // namespace soak
