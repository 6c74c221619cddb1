#pragma once

#include <string_view>

namespace Kovalune::Server {

/// True for the key of a real day ("jour:2025-03-07") or of a real ISO week ("semaine:2025-W10").
bool IsBoardKey(std::string_view key);

}
