#pragma once

#include "Engine/Net/Http.h"

#include <memory>
#include <optional>

namespace Engine {

/// One request under way. Destroying it gives the request up.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Empty until the request has ended, and not to be asked again after that. Never waits.
    virtual std::optional<HttpReply> Poll() = 0;

    virtual HttpProgress Progress() const { return {}; }
};

/// The host's way to the web. Games go through `HttpClient`.
class Network {
public:
    virtual ~Network() = default;

    /// Never waits. Throws a `std::filesystem::filesystem_error` when a download's file cannot be made.
    virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;

    /// Sleeps until no request is under way, for that much real time at most. Not for use inside a frame.
    virtual void WaitUntilIdle(double seconds) = 0;
};

}
