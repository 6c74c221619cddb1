#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. These count and cut by characters, never by bytes.
namespace Engine::Text {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Reads the character at `offset` and moves past it. A byte that is not UTF-8 reads as `Replacement`.
char32_t Decode(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);

/// The first `characters` characters.
std::string_view Truncate(std::string_view text, std::size_t characters);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}
