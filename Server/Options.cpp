/*
 * Turns the program's arguments into an Options and writes an Address back as a URL. ParseOptions
 * walks the arguments once, taking values as it goes, and passes those of --listen and --proxy
 * through helpers that return a usable value or throw. The first argument it cannot accept ends
 * the parse with std::invalid_argument.
 */
#include "Server/Options.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Kovalune::Server {

namespace {

Address ParseAddress(const std::string& text) {
    // The last colon parts host from port, because an IPv6 host has colons of its own: "[::1]:80"
    // gives "::1" and 80.
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        std::string host = text.substr(0, colon);
        if (host.starts_with('[') && host.ends_with(']')) // an IPv6 address
            host = host.substr(1, host.size() - 2);

        std::uint16_t port = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, port);
        // from_chars fails on a sign, a space or a number too big for 16 bits, and stop == end
        // refuses trailing text, as in "80x".
        if (!host.empty() && error == std::errc() && stop == end)
            return {host, port};
    }
    throw std::invalid_argument("--listen needs HOST:PORT, with a port from 0 to 65535, not '" + text + "'");
}

/// As the system writes it, so that it compares with the addresses of connections.
std::string ParseIpAddress(const std::string& text) {
    in6_addr address{};
    char written[INET6_ADDRSTRLEN] = "";
    // Reading and writing back gives one spelling per address: "0:0:0:0:0:0:0:1" becomes "::1".
    for (const int family : {AF_INET, AF_INET6}) {
        if (inet_pton(family, text.c_str(), &address) == 1 && inet_ntop(family, &address, written, sizeof written))
            return written;
    }
    throw std::invalid_argument("--proxy needs an IP address, not '" + text + "'");
}

}

std::string Address::Url() const {
    // Brackets keep the colons of an IPv6 host apart from the port's.
    const bool isIpv6 = Host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + Host + "]" : Host) + ":" + std::to_string(Port);
}

Options ParseOptions(std::span<char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        // Moves i onto the value, so that the loop's own step then reaches the next name. A value
        // that starts with "--" counts as missing: "--db --listen" is refused.
        const auto takeValue = [&] {
            std::string value = ++i < arguments.size() ? arguments[i] : "";
            if (value.empty() || value.starts_with("--"))
                throw std::invalid_argument(name + " needs a value");
            return value;
        };

        if (name == "--db")
            options.DatabasePath = takeValue();
        else if (name == "--listen")
            options.Listen = ParseAddress(takeValue());
        else if (name == "--release")
            options.ReleasePath = takeValue();
        else if (name == "--proxy")
            options.Proxy = ParseIpAddress(takeValue());
        else if (name == "--help")
            options.WantsHelp = true;
        else if (name == "--version")
            options.WantsVersion = true;
        else
            throw std::invalid_argument("unknown argument '" + name + "'");
    }
    // Checked after the loop, so the order of arguments does not matter.
    if (options.DatabasePath.empty() && !options.WantsHelp && !options.WantsVersion)
        throw std::invalid_argument("--db FILE is required");
    return options;
}

}
