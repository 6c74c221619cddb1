#pragma once

#include "Engine/Net/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>

namespace Engine {

/// One request and its reply, in libcurl's terms. It is shared by the main thread and the network's.
class CurlExchange {
public:
    // The main thread's side.

    /// Makes a download's file, or throws.
    explicit CurlExchange(HttpRequest request);

    std::optional<HttpReply> TakeReply();
    HttpProgress Progress() const { return {_receivedBytes, _expectedBytes}; }
    void GiveUp() { _givenUp = true; }

    // The network thread's side.

    static CurlExchange& Of(CURL* handle);

    /// Ends at once when the request cannot be made.
    void Begin(CURLM* multi, const std::filesystem::path& trustedCertificates);

    /// Leaves the multi handle and hands the reply over. Nothing happens once it has ended.
    void End(CURLcode result);

    bool IsRunning() const { return _handle != nullptr; }
    bool IsGivenUp() const { return _givenUp; }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange) noexcept;

    CURLcode Configure(const std::filesystem::path& trustedCertificates);
    void Publish(HttpReply reply);

    const HttpRequest _request;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, std::fclose};
    std::string _body;
    CURLM* _multi = nullptr;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{nullptr, curl_easy_cleanup};

    std::atomic<std::int64_t> _receivedBytes = 0;
    std::atomic<std::int64_t> _expectedBytes = 0;
    std::atomic<bool> _givenUp = false;
    std::mutex _replyMutex;
    std::optional<HttpReply> _reply;
};

}
