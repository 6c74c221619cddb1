#include "Server/HttpServer.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <iostream>

using namespace Kovalune::Server;

namespace {

constexpr int BadArgumentStatus = 2;

ReleaseInfo PublishedRelease(const std::string& path) {
    try {
        return path.empty() ? ReleaseInfo{} : ReadRelease(path);
    } catch (const std::runtime_error& failure) {
        throw std::invalid_argument("cannot use the release file '" + path + "': " + failure.what());
    }
}

Api OpenApi(const Options& options) {
    umask(S_IRWXG | S_IRWXO); // the players' saves are not for the machine's other users
    try {
        return Api(options.DatabasePath, PublishedRelease(options.ReleasePath));
    } catch (const std::runtime_error& failure) {
        throw std::invalid_argument("cannot use the database '" + options.DatabasePath + "': " + failure.what());
    }
}

/// Each connection is an open file: as many as the system lets this process have.
void RaiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

void Serve(const Options& options) {
    // A log or a client that has gone must cost a write its bytes, not the whole server its life.
    std::signal(SIGPIPE, SIG_IGN);

    // Blocked before any thread starts, so that they all inherit it and only the wait below sees these signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    RaiseOpenFileLimit();
    Api api = OpenApi(options);
    const HttpServer server(api, options.Listen, options.Proxy);
    std::cout << server.Url() << '\n' << std::flush;

    // The event loops serve on their own until they are stopped: there is nothing to watch meanwhile.
    int stopSignal = 0;
    sigwait(&stopSignals, &stopSignal);
}

}

int main(int argc, char** argv) {
    try {
        const Options options = ParseOptions({argv + 1, argv + argc});
        if (options.WantsHelp)
            std::cout << Usage;
        else if (options.WantsVersion)
            std::cout << "kovalune-server " KOVALUNE_VERSION "\n";
        else
            Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "kovalune-server: " << mistake.what() << " (see --help)\n";
        return BadArgumentStatus;
    } catch (const std::exception& failure) {
        std::cerr << "kovalune-server: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
