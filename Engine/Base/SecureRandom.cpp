/*
 * Draws random bytes from libsodium, and shapes 16 of them into a UUID.
 */
#include "Engine/Base/SecureRandom.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Engine::SecureRandom {

void Fill(std::span<std::uint8_t> bytes) {
    // Repeated calls are fine: it returns 1 when already initialised, and only a negative result
    // is failure.
    if (sodium_init() < 0)
        throw std::runtime_error("the system has no secure source of random bytes");
    randombytes_buf(bytes.data(), bytes.size());
}

std::string Uuid() {
    std::array<std::uint8_t, 16> bytes;
    Fill(bytes);
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // the version
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // the variant
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Each position counts the dashes before it, so they go in ascending.
    for (const std::size_t at : {8, 13, 18, 23})
        text.insert(at, 1, '-');
    return text;
}

}
