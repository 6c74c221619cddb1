/*
 * Carries one HTTP request through a libcurl easy handle to a reply that another thread collects.
 * Begin configures the handle and adds it to the multi handle, Receive gathers the bytes in memory
 * or in a file, and End reads the status, lets the handle go and publishes the outcome. The reply
 * crosses threads under a mutex; progress and giving up are atomics.
 */
#include "Engine/Net/CurlExchange.h"

#include "Engine/Net/Address.h"

#include <cerrno>

namespace Engine {

namespace {

constexpr long MaxRedirects = 8;

/// Whether the server did answer, with something that we do not take.
bool IsUnusable(CURLcode result, long status) {
    switch (result) {
    case CURLE_WRITE_ERROR:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_BAD_CONTENT_ENCODING: return true;
    // A redirect to a forbidden scheme fails after a status such as 302 has come; with status 0 no
    // server has answered.
    case CURLE_UNSUPPORTED_PROTOCOL: return status != 0;
    default: return false;
    }
}

}

CurlExchange::CurlExchange(HttpRequest request) : _request(std::move(request)) {
    if (_request.DownloadTo.empty())
        return;
    _file.reset(std::fopen(_request.DownloadTo.c_str(), "wbe"));
    if (!_file)
        throw std::filesystem::filesystem_error("cannot open", _request.DownloadTo,
                                                std::error_code(errno, std::generic_category()));
}

std::optional<HttpReply> CurlExchange::TakeReply() {
    const std::scoped_lock lock(_replyMutex);
    // The reply is moved out, so a second call finds nothing.
    return std::exchange(_reply, std::nullopt);
}

CurlExchange& CurlExchange::Of(CURL* handle) {
    void* exchange = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &exchange);
    // Relies on CURLOPT_PRIVATE, which Configure sets before the handle joins the multi handle.
    return *static_cast<CurlExchange*>(exchange);
}

void CurlExchange::Begin(CURLM* multi, const std::filesystem::path& trustedCertificates) {
    _multi = multi;
    _handle.reset(curl_easy_init());
    CURLcode result = Configure(trustedCertificates);
    if (result == CURLE_OK && curl_multi_add_handle(multi, _handle.get()) != CURLM_OK)
        result = CURLE_FAILED_INIT;
    if (result != CURLE_OK) {
        // Without a handle IsRunning is false, so the worker drops this exchange on its next pass
        // and a later End cannot publish a second reply.
        _handle.reset();
        Publish(HttpReply::Failure(HttpOutcome::ConnectionFailed, curl_easy_strerror(result)));
    }
}

CURLcode CurlExchange::Configure(const std::filesystem::path& trustedCertificates) {
    const std::optional<Address> address = Address::Parse(_request.Url);
    if (!address || !address->IsWeb())
        return CURLE_URL_MALFORMAT;

    CURLcode result = CURLE_OK;
    // The first failure sticks: later options are skipped and its code is what Configure returns.
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK)
            result = curl_easy_setopt(_handle.get(), option, value);
    };
    const auto addHeader = [&](const std::string& line) {
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };

    set(CURLOPT_URL, _request.Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);    // giving up does not wait for a name lookup
    set(CURLOPT_FORBID_REUSE, 1L);  // a game's requests are far apart: an idle connection only burdens the server
    set(CURLOPT_TCP_KEEPALIVE, 1L); // so that even a request with no time-out notices a dead peer
    if (address->IsLoopback())
        set(CURLOPT_PROXY, ""); // a proxy named by the environment could not reach this machine
    // The default directory is cleared as well, or its certificates would be trusted beside the
    // given file.
    if (!trustedCertificates.empty()) {
        set(CURLOPT_CAINFO, trustedCertificates.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    // libcurl copies neither the body nor the header list, so _request and _headers must live as
    // long as the transfer does.
    if (_request.Method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        set(CURLOPT_POSTFIELDS, _request.Body.data());
        // A header with no value is one that libcurl must not add by itself.
        addHeader("Content-Type: " + _request.ContentType);
        // Otherwise libcurl may hold a large body back while it waits for a "100 Continue".
        addHeader("Expect:");
        set(CURLOPT_HTTPHEADER, _headers.get());
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    return result;
}

std::size_t CurlExchange::Receive(char* bytes, std::size_t, std::size_t count, void* exchange) noexcept {
    auto& self = *static_cast<CurlExchange*>(exchange);
    curl_off_t expected = 0;
    curl_easy_getinfo(self._handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // An unknown length is reported as -1 and becomes 0, which HttpProgress takes as unknown.
    self._expectedBytes = std::max<curl_off_t>(expected, 0);
    self._receivedBytes += static_cast<std::int64_t>(count);

    // A short write, as on a full disk, returns less than count, and libcurl then fails with
    // CURLE_WRITE_ERROR.
    if (self._file)
        return std::fwrite(bytes, 1, count, self._file.get());
    // With the default limit of 2,097,152 bytes, a body of exactly that size passes and one more
    // byte ends the transfer as Unusable.
    if (self._body.size() + count > self._request.MaxReplyBytes)
        return CURL_WRITEFUNC_ERROR;
    self._body.append(bytes, count);
    return count;
}

void CurlExchange::End(CURLcode result) {
    if (!IsRunning())
        return;
    long status = 0;
    // The status must be read while the handle still exists, and libcurl wants a handle out of the
    // multi handle before its cleanup.
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(_multi, _handle.get());
    _handle.reset();
    // Closing flushes the last buffered bytes, so a failed write may show only here. Releasing
    // first keeps the deleter from closing twice, and an earlier error is not replaced.
    if (_file && std::fclose(_file.release()) != 0 && result == CURLE_OK)
        result = CURLE_WRITE_ERROR;

    if (result == CURLE_OK) {
        Publish(HttpReply::Answer(static_cast<int>(status), std::move(_body)));
        return;
    }
    const HttpOutcome outcome = IsUnusable(result, status) ? HttpOutcome::Unusable : HttpOutcome::ConnectionFailed;
    Publish({.Outcome = outcome, .Status = static_cast<int>(status), .Error = curl_easy_strerror(result)});
}

void CurlExchange::Publish(HttpReply reply) {
    const std::scoped_lock lock(_replyMutex);
    _reply = std::move(reply);
}

}
