#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Kovalune::Server {

struct Address {
    std::string Host = "127.0.0.1";
    int Port = 8470; ///< 0 lets the system pick a free one.

    std::string Url() const;
};

/// What the command line asks for.
struct Options {
    std::string DatabasePath;
    std::string ReleasePath; ///< Empty when no release is published.
    Address Listen;
    std::string Proxy; ///< The address of the TLS proxy in front, if any.
    bool WantsHelp = false;
    bool WantsVersion = false;
};

inline constexpr std::string_view Usage =
    R"(Usage: kovalune-server --db FILE [--listen HOST:PORT] [--release FILE] [--proxy ADDRESS]

Keeps Kovalune's accounts, cloud copies, boards and reports. Prints its address when it is
ready, and stops on SIGTERM or SIGINT. It speaks plain HTTP: to serve other machines, put it
behind a TLS proxy.

  --db FILE           the SQLite database, made if it does not exist
  --listen HOST:PORT  where to listen (default 127.0.0.1:8470; port 0 picks a free one)
  --release FILE      the latest release, read at start: a JSON object with versionCode,
                      versionName, downloadUrl, apkUrl, notes and required (default: none)
  --proxy ADDRESS     the IP address that the TLS proxy connects from (127.0.0.1 when it runs
                      on this machine): its connections are not limited like one player's, and
                      a request's sender is the last address of its X-Forwarded-For
  --help              show this text
  --version           show the version
)";

/// Reads the arguments that follow the program's name. Throws std::invalid_argument with a one-line reason.
Options ParseOptions(std::span<char* const> arguments);

}
