/*
 * Makes random codes and brings typed ones back to the form in which they were made. A typed code
 * goes through Normalize first and IsValid second: Normalize refuses nothing, and IsValid accepts
 * no small letter, space or hyphen. Format is for display, and Normalize takes its hyphens out
 * again.
 */
#include "Scripts/Run/Online/RecoveryCode.h"

#include "Engine/Base/SecureRandom.h"
#include "Engine/Base/Text.h"

#include <array>

namespace Kovalune::Run::Online::RecoveryCode {

namespace {

// The ten digits and the capitals without I, L, O and U make 32 signs, so each stands for 256 / 32
// = 8 values of a byte.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t GroupSize = 4;

static_assert(256 % Alphabet.size() == 0, "a random byte must favour no sign");

}

std::string Generate() {
    std::array<std::uint8_t, Length> bytes;
    Engine::SecureRandom::Fill(bytes);
    std::string code;
    for (const std::uint8_t byte : bytes)
        code += Alphabet[byte % Alphabet.size()];
    return code;
}

std::string Normalize(std::string_view typed) {
    std::string code;
    for (const char sign : Engine::Text::ToUpper(typed)) {
        if (sign == 'I' || sign == 'L')
            code += '1';
        else if (sign == 'O')
            code += '0';
        else if (sign != ' ' && sign != '\t' && sign != '-')
            code += sign;
    }
    return code;
}

bool IsValid(std::string_view normalized, int length) {
    return std::ssize(normalized) == length && normalized.find_first_not_of(Alphabet) == normalized.npos;
}

std::string Format(std::string_view code) {
    std::string shown;
    while (!code.empty()) {
        const std::string_view group = Engine::Text::Truncate(code, GroupSize);
        if (!shown.empty())
            shown += '-';
        shown += group;
        code.remove_prefix(group.size());
    }
    return shown;
}

}
