#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Chance that nobody can predict or repeat, for secrets and identities.
namespace Engine::SecureRandom {

void Fill(std::span<std::uint8_t> bytes);

/// A version 4 UUID: 36 characters, in lower case.
std::string Uuid();

}
