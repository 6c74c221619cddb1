#pragma once

#include <stdexcept>
#include <string>

namespace Kovalune::App::Online {

/// The one way in which a request to the game server fails. Its message is French, and shown to the player as it is.
class ServerException : public std::runtime_error {
public:
    ServerException(const std::string& message, bool offline) : std::runtime_error(message), _offline(offline) {}

    /// No connection could be made, as opposed to a refusal or a bad answer.
    bool IsOffline() const { return _offline; }

private:
    bool _offline;
};

}
