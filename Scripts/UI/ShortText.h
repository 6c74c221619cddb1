#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string_view>

namespace Kovalune::UI {

/// A text formatted on the stack, for labels that are written every frame: `label.SetText(ShortText("{}/{}", a, b))`.
class ShortText {
public:
    template <typename... Args>
    explicit ShortText(fmt::format_string<Args...> format, Args&&... arguments) {
        fmt::format_to(std::back_inserter(_buffer), format, std::forward<Args>(arguments)...);
    }

    operator std::string_view() const { return {_buffer.data(), _buffer.size()}; }

private:
    fmt::memory_buffer _buffer;
};

}
