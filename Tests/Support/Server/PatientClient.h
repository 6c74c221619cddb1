#pragma once

#include <httplib.h>

#include <string>

namespace Tests {

/// An HTTP client with room for a server built with the sanitizers on a loaded machine.
inline httplib::Client PatientClient(const std::string& url) {
    constexpr time_t Patience = 60; // seconds
    httplib::Client client(url);
    client.set_connection_timeout(Patience);
    client.set_read_timeout(Patience);
    client.set_write_timeout(Patience);
    return client;
}

}
