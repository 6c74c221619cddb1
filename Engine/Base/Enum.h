#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Engine {

/// An enumeration that counts from 0 and lists its names in a function beside it:
///
///     enum class Season { Dry, Wet };
///     constexpr auto EnumNames(Season) { return std::array{"Dry", "Wet"}; }
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNames(value);
};

template <NamedEnum T>
inline constexpr std::size_t EnumCount = EnumNames(T{}).size();

/// Empty for a value outside the enumeration.
template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumCount<T> ? std::string_view(EnumNames(value)[index]) : std::string_view();
}

template <NamedEnum T>
constexpr std::optional<T> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumCount<T>; ++i)
        if (NameOf(static_cast<T>(i)) == name)
            return static_cast<T>(i);
    return std::nullopt;
}

}
