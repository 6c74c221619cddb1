#include "Engine/Net/CurlNetwork.h"

#include "Engine/Net/CurlExchange.h"

#include <condition_variable>
#include <csignal>
#include <thread>
#include <vector>

namespace Engine {

/// Drives every exchange through one multi handle, on its own thread.
class CurlNetwork::Worker {
public:
    explicit Worker(std::filesystem::path trustedCertificates) : _trustedCertificates(std::move(trustedCertificates)) {}

    ~Worker() {
        _thread.request_stop();
        Wake();
    }

    void Add(std::shared_ptr<CurlExchange> exchange) {
        {
            const std::scoped_lock lock(_mutex);
            _arrivals.push_back(std::move(exchange));
            _isIdle = false;
        }
        Wake();
    }

    void Wake() {
        const std::scoped_lock lock(_mutex);
        if (_multi)
            curl_multi_wakeup(_multi.get());
    }

    void WaitUntilIdle(double seconds) {
        std::unique_lock lock(_mutex);
        _becameIdle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _isIdle; });
    }

private:
    /// libcurl and `Wake` both cut the sleep short when there is something to do.
    static constexpr int LongestSleepMilliseconds = 60'000;

    void Run(const std::stop_token& stop) {
        // Signals are the main thread's business, and a broken pipe must not end the game.
        sigset_t signals;
        sigfillset(&signals);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        // Once for the program, and never undone: an abandoned name lookup may still be running at exit.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        CURLM* const multi = curl_multi_init();
        {
            const std::scoped_lock lock(_mutex);
            _multi.reset(multi);
        }

        while (!stop.stop_requested()) {
            BeginArrivals();
            Advance();
            TellIfIdle();
            curl_multi_poll(multi, nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
        for (const auto& exchange : _running)
            exchange->End(CURLE_ABORTED_BY_CALLBACK);
    }

    void BeginArrivals() {
        std::unique_lock lock(_mutex);
        const auto arrivals = std::exchange(_arrivals, {});
        lock.unlock();
        for (const auto& exchange : arrivals) {
            exchange->Begin(_multi.get(), _trustedCertificates);
            _running.push_back(exchange);
        }
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
            if (message->msg == CURLMSG_DONE)
                CurlExchange::Of(message->easy_handle).End(message->data.result);

        for (const auto& exchange : _running)
            if (exchange->IsGivenUp())
                exchange->End(CURLE_ABORTED_BY_CALLBACK);
        std::erase_if(_running, [](const auto& exchange) { return !exchange->IsRunning(); });
    }

    void TellIfIdle() {
        const std::scoped_lock lock(_mutex);
        _isIdle = _running.empty() && _arrivals.empty();
        if (_isIdle)
            _becameIdle.notify_all();
    }

    const std::filesystem::path _trustedCertificates;
    std::vector<std::shared_ptr<CurlExchange>> _running; // the worker's alone

    std::mutex _mutex; // guards the four below
    std::condition_variable _becameIdle;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, curl_multi_cleanup};
    std::vector<std::shared_ptr<CurlExchange>> _arrivals;
    bool _isIdle = true;

    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }}; // last, so that it is joined first
};

/// The main thread's end of an exchange.
class CurlNetwork::Transfer final : public HttpTransfer {
public:
    Transfer(HttpRequest request, const std::shared_ptr<Worker>& worker)
        : _unfinishedFile(request.DownloadTo), _exchange(std::make_shared<CurlExchange>(std::move(request))),
          _worker(worker) {
        worker->Add(_exchange);
    }

    ~Transfer() override {
        _exchange->GiveUp();
        if (const std::shared_ptr<Worker> worker = _worker.lock())
            worker->Wake();
        // The worker may still write for a moment, into a file that no longer has a name.
        std::error_code ignored;
        if (!_unfinishedFile.empty())
            std::filesystem::remove(_unfinishedFile, ignored);
    }

    std::optional<HttpReply> Poll() override {
        std::optional<HttpReply> reply = _exchange->TakeReply();
        if (reply && reply->IsSuccess())
            _unfinishedFile.clear();
        return reply;
    }

    HttpProgress Progress() const override { return _exchange->Progress(); }

private:
    std::filesystem::path _unfinishedFile;
    std::shared_ptr<CurlExchange> _exchange;
    std::weak_ptr<Worker> _worker;
};

CurlNetwork::CurlNetwork(std::filesystem::path trustedCertificates)
    : _trustedCertificates(std::move(trustedCertificates)) {}

CurlNetwork::~CurlNetwork() = default;

std::unique_ptr<HttpTransfer> CurlNetwork::Start(HttpRequest request) {
    if (!_worker)
        _worker = std::make_shared<Worker>(_trustedCertificates);
    return std::make_unique<Transfer>(std::move(request), _worker);
}

void CurlNetwork::WaitUntilIdle(double seconds) {
    if (_worker)
        _worker->WaitUntilIdle(seconds);
}

}
