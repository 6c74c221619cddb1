#pragma once

#include <stdexcept>
#include <string>

namespace Kovalune::App::Online {

/// The one way in which a request to the game server fails. Its message is French, and shown to the player as it is.
class ServerException : public std::runtime_error {
public:
    ServerException(const std::string& message, bool offline, int status = 0)
        : std::runtime_error(message), _offline(offline), _status(status) {}

    /// No connection could be made, as opposed to a refusal or a bad answer.
    bool IsOffline() const { return _offline; }

    /// The HTTP status of a refusal; 0 when the server sent none, or sent a success that could not be read.
    int Status() const { return _status; }

private:
    bool _offline;
    int _status;
};

}
