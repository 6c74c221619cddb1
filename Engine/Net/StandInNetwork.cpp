/*
 * Answers requests from a replaceable function instead of a network, and records each request.
 */
#include "Engine/Net/StandInNetwork.h"

namespace Engine {

namespace {

class StandInTransfer final : public HttpTransfer {
public:
    StandInTransfer(HttpRequest request, std::shared_ptr<StandInNetwork::Answerer> answerer)
        : _request(std::move(request)), _answerer(std::move(answerer)) {}

    // Transfers share the pointer to the function, not a copy of it, so a new answer reaches older
    // transfers too.
    std::optional<HttpReply> Poll() override { return (*_answerer)(_request); }

private:
    HttpRequest _request;
    std::shared_ptr<StandInNetwork::Answerer> _answerer;
};

}

StandInNetwork::StandInNetwork() {
    AnswerAll(HttpReply::Failure(HttpOutcome::ConnectionFailed, "no network"));
}

void StandInNetwork::AnswerAll(std::optional<HttpReply> reply) {
    Answer([reply = std::move(reply)](const HttpRequest&) { return reply; });
}

std::unique_ptr<HttpTransfer> StandInNetwork::Start(HttpRequest request) {
    // Copied first, because the next line moves the request away.
    _requests.push_back(request);
    return std::make_unique<StandInTransfer>(std::move(request), _answerer);
}

}
