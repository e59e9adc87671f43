/*
 * Packs an image into an encrypted archive and back. Encoding deflates the pixels, derives a nonce
 * from the deflated bytes and the size, encrypts in place and puts the header in front. Opening
 * checks the header and decrypts but leaves the pixels deflated, so that inflating can be done
 * separately. Both directions share one cipher routine, and the header struct is the file's
 * layout, byte for byte.
 */
#include "engine/files/TextureArchive.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

namespace engine {
namespace {

using Byte = std::uint8_t;
using Bytes = std::vector<Byte>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// The clear part of an archive, which the tag covers. The deflated pixels follow, under AES-128-GCM.
struct Description {
    std::array<char, 4> magic{'V', 'T', 'X', '1'};
    std::array<Byte, 2> width{};
    std::array<Byte, 2> height{};
};

// Made of byte arrays alone, this has no padding, so it can be copied to and from the archive as
// it lies: 8 bytes of description, 12 of nonce and 16 of tag, 36 in all. Reordering or resizing a
// member changes the format.
struct Header {
    Description description;
    std::array<Byte, 12> nonce{};
    std::array<Byte, 16> tag{};
};

// The high byte goes first on any machine: 300 becomes 1 and 44, and unpackSide gives 1 * 256 + 44
// back.
std::array<Byte, 2> packSide(int side) {
    return {static_cast<Byte>(side >> 8), static_cast<Byte>(side)};
}

int unpackSide(const std::array<Byte, 2>& side) {
    return side[0] << 8 | side[1];
}

bool isValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= maxTextureSide && height <= maxTextureSide;
}

std::array<Byte, 16> keyBytes(const TextureKey& key) {
    std::array<Byte, 16> bytes{};
    // Takes each word from its highest byte down, whatever the machine's byte order: 0x01020304
    // gives 1, 2, 3, 4.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<Byte>(key[i / 4] >> (24 - 8 * (i % 4)));
    return bytes;
}

/// A keyed digest of the content, so that builds are reproducible and yet no two contents share a nonce.
void deriveNonce(Header& header, Bytes content, const TextureKey& key) {
    const auto* description = reinterpret_cast<const Byte*>(&header.description);
    // The size joins the digest because equal pixels laid out as 2 by 8 or 4 by 4 deflate to the
    // same bytes.
    content.insert(content.end(), description, description + sizeof(Description));
    const auto secret = keyBytes(key);
    std::array<Byte, EVP_MAX_MD_SIZE> digest{};
    HMAC(EVP_sha256(), secret.data(), secret.size(), content.data(), content.size(), digest.data(), nullptr);
    std::copy_n(digest.begin(), header.nonce.size(), header.nonce.begin());
}

enum class Direction { Decrypt, Encrypt };

/// Transforms `body` in place. Encrypting writes the header's tag and decrypting checks it.
bool applyCipher(Direction direction, Header& header, std::span<Byte> body, const TextureKey& key) {
    const Cipher owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypting = direction == Direction::Encrypt;
    const auto exchangeTag = [&](int request) {
        return EVP_CIPHER_CTX_ctrl(cipher, request, header.tag.size(), header.tag.data()) == 1;
    };
    const auto* description = reinterpret_cast<const Byte*>(&header.description);
    int length = 0;
    // GCM fixes this order. The description goes in first without an output buffer, which makes it
    // authenticated but not encrypted. The expected tag must be set before the final step, which
    // compares it, and a new tag exists only after that step. On false the body may already be
    // overwritten, so callers must discard it.
    return cipher &&
           EVP_CipherInit_ex(cipher, EVP_aes_128_gcm(), nullptr, keyBytes(key).data(), header.nonce.data(),
                             encrypting) &&
           EVP_CipherUpdate(cipher, nullptr, &length, description, sizeof(Description)) &&
           EVP_CipherUpdate(cipher, body.data(), &length, body.data(), static_cast<int>(body.size())) &&
           (encrypting || exchangeTag(EVP_CTRL_GCM_SET_TAG)) && EVP_CipherFinal_ex(cipher, body.data(), &length) &&
           (!encrypting || exchangeTag(EVP_CTRL_GCM_GET_TAG));
}

}  // namespace

std::string encodeTextureArchive(const Image& image, const TextureKey& key) {
    if (!isValidSize(image.width, image.height)) throw std::invalid_argument("no texture can have this size");
    uLongf size = compressBound(image.rgba.size());
    Bytes body(size);
    if (compress(body.data(), &size, image.rgba.data(), image.rgba.size()) != Z_OK) {
        throw std::runtime_error("cannot deflate a texture");
    }
    body.resize(size);

    Header header{{.width = packSide(image.width), .height = packSide(image.height)}};
    // Must come before encryption, which overwrites the deflated bytes that the nonce is derived
    // from.
    deriveNonce(header, body, key);
    if (!applyCipher(Direction::Encrypt, header, body, key)) throw std::runtime_error("cannot encrypt a texture");
    std::string archive(reinterpret_cast<const char*>(&header), sizeof(Header));
    return archive.append(body.begin(), body.end());
}

std::optional<SealedImage> openTextureArchive(std::string_view bytes, const TextureKey& key) {
    // The cipher takes lengths as int, hence the upper bound.
    if (bytes.size() <= sizeof(Header) || bytes.size() > INT_MAX) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes.data(), sizeof(Header));
    SealedImage sealed{unpackSide(header.description.width), unpackSide(header.description.height)};
    if (header.description.magic != Description{}.magic || !isValidSize(sealed.width, sealed.height)) {
        return std::nullopt;
    }
    sealed.deflated.assign(bytes.begin() + sizeof(Header), bytes.end());
    if (!applyCipher(Direction::Decrypt, header, sealed.deflated, key)) return std::nullopt;
    return sealed;
}

std::optional<Image> inflate(const SealedImage& sealed) {
    Image image{sealed.width, sealed.height};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    uLongf size = image.rgba.size();
    // Pixels that exceed the buffer are an error in zlib, but too few can still end with Z_OK, so
    // the length is compared as well.
    if (uncompress(image.rgba.data(), &size, sealed.deflated.data(), sealed.deflated.size()) != Z_OK ||
        size != image.rgba.size()) {
        return std::nullopt;
    }
    return image;
}

std::optional<Image> decodeTextureArchive(std::string_view bytes, const TextureKey& key) {
    const std::optional<SealedImage> sealed = openTextureArchive(bytes, key);
    return sealed ? inflate(*sealed) : std::nullopt;
}

}  // namespace engine
