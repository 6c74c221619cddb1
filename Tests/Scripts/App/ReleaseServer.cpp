/*
 * Serves an announcement, a package and a mirror over HTTPS from a background thread, while the
 * test steers it through `Delivers`. That value is atomic, and is read when a download arrives and
 * again before its second half, so a test can change a delivery under way.
 */
#include "Tests/Scripts/App/ReleaseServer.h"

#include "Engine/Base/Programs.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Tests {

using namespace std::chrono_literals;

namespace {

constexpr const char* PackageType = "application/vnd.android.package-archive";

}

ReleaseServer::ReleaseServer() {
    const std::filesystem::path key = _folder / "key.pem";
    // The key has no passphrase, so the server can load it unattended. The address stands in
    // subjectAltName, where clients look for an IP.
    Engine::Programs::Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                           "-subj", "/CN=Test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                           Certificate()});
    _server = std::make_unique<httplib::SSLServer>(Certificate().c_str(), key.c_str());
    _server->Get("/game/app/version", [this](auto&, auto& reply) { reply.set_content(Announcement, "text/json"); });
    _server->Get("/Kovalune.apk", [this](auto&, auto& reply) { Deliver(reply); });
    _server->Get("/mirror", [](auto&, auto& reply) { reply.set_content(Package(), PackageType); });

    // Binding comes before the thread starts, so the URL is known once the constructor returns.
    const int port = _server->bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("cannot serve HTTPS on loopback");
    _url = fmt::format("https://127.0.0.1:{}", port);
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) // or it could miss the order to stop
        std::this_thread::sleep_for(1ms);
}

ReleaseServer::~ReleaseServer() {
    // Frees a download waiting in `Held`, which would otherwise keep the thread from being joined.
    Delivers = Delivery::Cut;
    _server->stop();
}

const std::string& ReleaseServer::Package() {
    // The halves differ, so a repeated or missing one shows.
    static const std::string package = std::string(2 << 20, 'a') + std::string(2 << 20, 'z');
    return package;
}

void ReleaseServer::Deliver(httplib::Response& reply) {
    ++Downloads;
    // Called first with offset 0, then with 2097152, half of 4194304.
    const auto sendHalf = [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        while (offset > 0 && Delivers == Delivery::Held)
            std::this_thread::sleep_for(1ms);
        return (offset == 0 || Delivers != Delivery::Cut) && sink.write(&Package()[offset], Package().size() / 2);
    };
    switch (Delivers) {
    case Delivery::NotFound: reply.status = 404; break;
    case Delivery::Corrupt: reply.set_content("<html>Portail captif</html>", "text/html"); break;
    case Delivery::Redirected: reply.set_redirect(RedirectTo); break;
    // `Whole`, `Held` and `Cut` differ only inside `sendHalf`.
    default: reply.set_content_provider(Package().size(), PackageType, sendHalf); break;
    }
}

}
