#pragma once

#include <string>
#include <string_view>

namespace Kovalune::Server {

/// Sixteen signs of the code alphabet, as the game sends them: in capitals, with no separator.
bool IsRecoveryCode(std::string_view code);

/// Six random signs of the code alphabet.
std::string DrawFriendCode();

/// A random text, to be kept beside the hashes made with it.
std::string DrawSalt();

/// What is stored in place of a recovery code. A code is 80 random bits, out of reach of guessing, so the hash can be
/// a fast one; and the salt is the whole database's, because an account must be found from its code alone.
std::string HashRecoveryCode(std::string_view code, std::string_view salt);

}
