#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The parts of an absolute address, "scheme://host/path?query", read as the network itself reads them.
struct Address {
    std::string Scheme; ///< In lower case.
    std::string Host;
    std::string Path; ///< Still escaped, and without the query; "/" at least.

    /// Empty for anything else, a text with white space included.
    static std::optional<Address> Parse(std::string_view text);

    /// Escapes all but letters, digits and "-._~", so that a text can be the value of a query.
    static std::string Escape(std::string_view text);

    bool IsWeb() const { return Scheme == "http" || Scheme == "https"; }
    bool IsLoopback() const { return Host == "localhost" || Host == "127.0.0.1" || Host == "[::1]"; }
};

}
