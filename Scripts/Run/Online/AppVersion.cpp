/*
 * Compares versions part by part as numbers, so that 1.10 ranks above 1.9.
 */
#include "Scripts/Run/Online/AppVersion.h"

#include "Engine/Base/Text.h"

#include <array>
#include <charconv>

namespace Kovalune::Run::Online::AppVersion {

namespace {

int ParsePart(std::string_view text) {
    text = Engine::Text::Trim(text);
    // `from_chars` accepts a minus but no plus, so a leading plus is dropped here. "+-5" keeps its
    // plus and reads as 0.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const char* const stop = std::from_chars(text.data(), text.data() + text.size(), value).ptr;
    // The whole part must be a number: "3b" gives 0, and so does one too large for an int.
    return stop == text.data() + text.size() ? value : 0;
}

std::array<int, 3> Parse(std::string_view version) {
    std::array<int, 3> parts{};
    for (int& part : parts) {
        const std::size_t dot = version.find('.');
        part = ParsePart(version.substr(0, dot));
        // Parts not reached stay 0, so "2.1" equals "2.1.0".
        if (dot == version.npos)
            break;
        version.remove_prefix(dot + 1);
    }
    return parts;
}

}

int Compare(std::string_view a, std::string_view b) {
    const std::strong_ordering order = Parse(a) <=> Parse(b);
    return int{std::is_gt(order)} - int{std::is_lt(order)};
}

bool IsNewer(std::string_view candidate, std::string_view current) {
    return !Engine::Text::Trim(candidate).empty() && Compare(candidate, current) > 0;
}

}
