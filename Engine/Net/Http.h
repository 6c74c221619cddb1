#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

enum class HttpMethod { Get, Post };

/// Only http and https are spoken, and certificates are verified. A GET follows redirects, to https only; a POST
/// follows none.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::string Body;          ///< Sent with a POST.
    std::string ContentType;   ///< Of the body.
    double TimeoutSeconds = 0; ///< For the whole exchange; 0 for none.

    /// The most that a reply may take in memory: twice what the game's server takes in, so that a cloud copy
    /// near the server's limit still comes back whole.
    std::size_t MaxReplyBytes = 2 << 20;

    /// When set, the reply goes to this file instead, whatever its size. The file is left only by a success.
    std::filesystem::path DownloadTo;
};

enum class HttpOutcome {
    Answered,         ///< A whole reply came, whatever its status.
    ConnectionFailed, ///< No exchange could be made or finished, or not in time.
    Unusable,         ///< The reply is too large, leads where it may not, or could not be stored.
    Cancelled,
};

struct HttpReply {
    HttpOutcome Outcome = HttpOutcome::ConnectionFailed;
    int Status = 0; ///< 0 when none came.
    std::string Body;
    std::string Error; ///< Why it is not a success, for the log.

    static HttpReply Answer(int status, std::string body = {}) {
        HttpReply reply{HttpOutcome::Answered, status, std::move(body)};
        if (!reply.IsSuccess())
            reply.Error = "HTTP " + std::to_string(status);
        return reply;
    }

    static HttpReply Failure(HttpOutcome outcome, std::string error) { return {outcome, 0, {}, std::move(error)}; }

    bool IsSuccess() const { return Outcome == HttpOutcome::Answered && Status >= 200 && Status < 300; }
};

struct HttpProgress {
    std::int64_t ReceivedBytes = 0;
    std::int64_t ExpectedBytes = 0; ///< 0 while unknown.

    /// From 0 to 1.
    float Fraction() const {
        if (ExpectedBytes <= 0)
            return 0;
        return ReceivedBytes >= ExpectedBytes ? 1
                                              : static_cast<float>(ReceivedBytes) / static_cast<float>(ExpectedBytes);
    }
};

}
