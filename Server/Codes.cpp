/*
 * Draws codes and salts from one alphabet of 32 signs, and hashes a recovery code with BLAKE2b,
 * the salt being its key. Drawing and hashing first make sure that libsodium has started.
 */
#include "Server/Codes.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Kovalune::Server {

namespace {

/// Digits and capitals, without those that are easily misread (I, L, O and U).
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t RecoveryCodeLength = 16;
constexpr std::size_t FriendCodeLength = 6;

void StartSodium() {
    // sodium_init gives 1 when it had already been started, hence the >= 0. It runs once; a
    // failure is remembered and throws at each call.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium could not start");
}

std::string DrawSigns(std::size_t count) {
    StartSodium();
    std::string signs(count, ' ');
    for (char& sign : signs)
        sign = Alphabet[randombytes_uniform(Alphabet.size())];
    return signs;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}

bool IsRecoveryCode(std::string_view code) {
    return code.size() == RecoveryCodeLength && code.find_first_not_of(Alphabet) == std::string_view::npos;
}

std::string DrawFriendCode() {
    return DrawSigns(FriendCodeLength);
}

std::string DrawSalt() {
    return DrawSigns(crypto_generichash_KEYBYTES);
}

std::string HashRecoveryCode(std::string_view code, std::string_view salt) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    // libsodium refuses a key that is too long; the 32 signs of DrawSalt fit.
    if (crypto_generichash(hash.data(), hash.size(), Bytes(code), code.size(), Bytes(salt), salt.size()) != 0)
        throw std::runtime_error("the database's salt is damaged");
    // Two hex digits for each of the 32 bytes, and the closing null: 65.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

}
