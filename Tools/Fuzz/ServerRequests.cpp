// Sends the server whatever the fuzzer makes up. Each line of the input is one request, "PATH BODY", and the requests
// of an input share a fresh database. No request may get anything but a success or a refusal that says why.

#include "Server/Api.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>

using namespace Kovalune::Server;

namespace {

bool IsSound(const Reply& reply) {
    const auto body = nlohmann::json::parse(reply.Body, nullptr, false);
    return reply.Status < HttpStatus::ServerError && body.is_object() &&
           body.contains("error") == (reply.Status != HttpStatus::Ok);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Api api(":memory:");
    std::istringstream requests(std::string(data, data + size));
    for (std::string path, body; requests >> path; body.clear()) {
        std::getline(requests, body);
        if (!IsSound(api.Handle(body.empty() ? "GET" : "POST", path, body)))
            std::abort();
    }
    return 0;
}
