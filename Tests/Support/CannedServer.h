#pragma once

#include "Engine/Base/FileDescriptor.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tests {

/// A loopback server that sends the same bytes to every request, however wrong they are.
class CannedServer {
public:
    enum class Then { HangsUp, Stalls };

    explicit CannedServer(std::string bytes, Then then = Then::HangsUp);
    ~CannedServer();

    /// The bytes of a well-formed reply. Each of `headers` ends with "\r\n".
    static std::string Reply(int status, std::string_view body, std::string_view headers = {});

    const std::string& Url() const { return _url; }

    /// Each request received, whole.
    std::vector<std::string> Requests() const;

private:
    void Serve(const std::string& bytes, Then then);

    Engine::FileDescriptor _listener;
    std::string _url;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::jthread _thread;
};

}
