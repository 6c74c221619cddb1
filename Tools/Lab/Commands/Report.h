#pragma once

#include "Engine/Base/Json.h"

#include <fmt/format.h>

namespace Kovalune::Lab {

/// Prints a command's result on standard output, as JSON: `fields` names its keys.
template <std::invocable<Engine::JsonMapper&> Fields>
void PrintReport(Fields fields) {
    Engine::JsonDocument document;
    Engine::JsonMapper json = document.Writer();
    json.Record([&] { fields(json); });
    fmt::print("{}\n", document.Dump(true));
}

/// Writes a key whose value is not kept in a variable.
template <typename T>
void Put(Engine::JsonMapper& json, std::string_view key, T value) {
    json(key, value);
}

inline double Rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

}
