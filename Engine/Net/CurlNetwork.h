#pragma once

#include "Engine/Net/Network.h"

namespace Engine {

/// The real network. Name lookups, handshakes and downloads' writes all happen on a thread of its own, which starts
/// with the first request: a game that stays offline pays nothing.
class CurlNetwork final : public Network {
public:
    /// With a file of certificates, those are trusted in place of the system's.
    explicit CurlNetwork(std::filesystem::path trustedCertificates = {});
    ~CurlNetwork() override;

    std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
    void WaitUntilIdle(double seconds) override;

private:
    class Worker;
    class Transfer;

    std::filesystem::path _trustedCertificates;
    std::shared_ptr<Worker> _worker;
};

}
