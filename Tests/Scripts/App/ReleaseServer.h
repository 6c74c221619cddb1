#pragma once

#include "Engine/Base/TemporaryFolder.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
struct Response;
}

namespace Tests {

/// A real HTTPS server on loopback, under a certificate of its own making. It announces a release, and serves its
/// package well or badly.
class ReleaseServer {
public:
    enum class Delivery {
        Whole,
        Held, ///< Half of the package, and the rest once the delivery is changed.
        Cut,  ///< Half of the package, then the connection drops.
        NotFound,
        Corrupt,
        Redirected, ///< To `RedirectTo`.
    };

    ReleaseServer();
    ~ReleaseServer();

    /// 4 MB.
    static const std::string& Package();

    std::filesystem::path Certificate() const { return _folder / "certificate.pem"; }
    const std::string& Url() const { return _url; }
    std::string PackageUrl() const { return _url + "/Kovalune.apk"; }

    /// Always serves the package whole.
    std::string MirrorUrl() const { return _url + "/mirror"; }

    // Set these before the requests that read them.
    std::string Announcement;
    std::string RedirectTo;

    std::atomic<Delivery> Delivers = Delivery::Whole;
    std::atomic<int> Downloads = 0;

private:
    void Deliver(httplib::Response& reply);

    Engine::TemporaryFolder _folder;
    std::unique_ptr<httplib::SSLServer> _server;
    std::string _url;
    std::jthread _thread;
};

}
