/*
 * Reads UTF-8 through utf8proc, and builds counting, cutting, trimming and case conversion on it.
 * The loops go through `Decode`, or through `Peek` where invalid bytes must be noticed. `Decode`
 * moves on by at least one byte even on bad input, so those loops end. The views returned point
 * into the caller's text and must not outlive it.
 */
#include "Engine/Base/Text.h"

#include <utf8proc.h>

namespace Engine::Text {

namespace {

/// The length of the character at `offset`, negative when it is not UTF-8.
utf8proc_ssize_t Peek(std::string_view text, std::size_t offset, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                            static_cast<utf8proc_ssize_t>(text.size() - offset), &character);
}

// Tab to carriage return are control characters in Unicode, not space separators, so they need
// their own test.
bool IsSpace(char32_t character) {
    return (character >= U'\t' && character <= U'\r') ||
           utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_ZS;
}

// Maps one character to one character, though its length in bytes may change. Invalid bytes come
// out as `Replacement`.
std::string Convert(std::string_view text, utf8proc_int32_t (*convert)(utf8proc_int32_t)) {
    std::string result;
    for (std::size_t offset = 0; offset < text.size();)
        Append(result, static_cast<char32_t>(convert(static_cast<utf8proc_int32_t>(Decode(text, offset)))));
    return result;
}

}

char32_t Decode(std::string_view text, std::size_t& offset) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = Peek(text, offset, character);
    offset += length > 0 ? static_cast<std::size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(character) : Replacement;
}

void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
}

// Uses `Peek`, since `Decode` gives the same result for a bad byte and for a genuine U+FFFD.
bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = Peek(text, offset, character);
        if (length <= 0)
            return false;
        offset += static_cast<std::size_t>(length);
    }
    return true;
}

// An invalid byte counts as one character.
std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length)
        Decode(text, offset);
    return length;
}

// For "aéb" and 2 characters the offset goes 0, 1, 3, so the cut falls after the two bytes of "é".
std::string_view Truncate(std::string_view text, std::size_t characters) {
    std::size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters)
        Decode(text, offset);
    return text.substr(0, offset);
}

// For " a b " the first non-space starts at 1 and the last ends at 4, which leaves "a b". With
// nothing but white space both stay at the size, and the result is empty.
std::string_view Trim(std::string_view text) {
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsSpace(Decode(text, offset))) {
            first = std::min(first, start);
            end = offset;
        }
    }
    return text.substr(first, end - first);
}

std::string ToUpper(std::string_view text) {
    return Convert(text, utf8proc_toupper);
}
std::string ToLower(std::string_view text) {
    return Convert(text, utf8proc_tolower);
}

}
