/*
 * Runs each request as a coroutine that polls its transfer once a frame, and can step the scene by
 * hand until requests finish.
 */
#include "Engine/Net/HttpClient.h"

#include "Engine/Host/Host.h"
#include "Engine/Net/Network.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Task<HttpReply> HttpClient::Send(HttpRequest request, std::shared_ptr<HttpWatch> watch) {
    Host& host = _scene.Host();
    const double timeout = request.TimeoutSeconds;
    const double startedAt = host.Seconds();
    std::shared_ptr<bool> ticket;
    // A download holds no ticket: two plain requests and one download give a use count of 3, the
    // client's own included.
    if (request.DownloadTo.empty())
        ticket = _ticket;

    const std::unique_ptr<HttpTransfer> transfer = host.Network().Start(std::move(request));
    while (true) {
        co_await _scene.Routines().NextFrame();
        if (watch && watch->Cancelled)
            co_return HttpReply::Failure(HttpOutcome::Cancelled, "cancelled");
        std::optional<HttpReply> reply = transfer->Poll();
        if (watch)
            watch->Progress = transfer->Progress();
        // Looked at before the time-out, so a reply that arrives in the last frame still counts.
        if (reply)
            co_return std::move(*reply);
        if (timeout > 0 && host.Seconds() - startedAt >= timeout)
            co_return HttpReply::Failure(HttpOutcome::ConnectionFailed, "timed out");
    }
}

void HttpClient::Drain(double seconds) {
    constexpr double StepSeconds = 0.02;
    // Whole steps are counted even when the wait returns early, so less real time may pass.
    for (double waited = 0; waited < seconds && _ticket.use_count() > 1; waited += StepSeconds) {
        _scene.Host().Network().WaitUntilIdle(StepSeconds);
        _scene.Time().BeginFrame(0);
        _scene.Routines().ResumeDue();
        _scene.FreeDead();
    }
}

}
