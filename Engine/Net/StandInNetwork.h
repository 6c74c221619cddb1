#pragma once

#include "Engine/Net/Network.h"

#include <functional>
#include <vector>

namespace Engine {

/// A network that reaches nothing, for tests and tools: it answers as it was taught, and is offline until then.
/// It writes no download.
class StandInNetwork final : public Network {
public:
    /// Asked every frame for each request under way; giving nothing keeps the request waiting.
    using Answerer = std::function<std::optional<HttpReply>(const HttpRequest&)>;

    StandInNetwork();

    /// In place of any earlier answer, for the requests under way too.
    void Answer(Answerer answerer) { *_answerer = std::move(answerer); }
    void AnswerAll(std::optional<HttpReply> reply);

    /// Every request started so far.
    std::vector<HttpRequest>& Requests() { return _requests; }

    std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
    void WaitUntilIdle(double) override {}

private:
    std::shared_ptr<Answerer> _answerer = std::make_shared<Answerer>();
    std::vector<HttpRequest> _requests;
};

}
