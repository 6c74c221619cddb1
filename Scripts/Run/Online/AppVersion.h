#pragma once

#include <string_view>

/// Dotted versions. Only the first three parts count, and one that is missing or unreadable is 0.
namespace Kovalune::Run::Online::AppVersion {

/// -1, 0 or 1.
int Compare(std::string_view a, std::string_view b);

/// A blank candidate is never newer.
bool IsNewer(std::string_view candidate, std::string_view current);

}
