#pragma once

#include <stdexcept>
#include <string>

namespace Kovalune::Server {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    UriTooLong = 414,
    HeadersTooLarge = 431,
    ServerError = 500,
    Unavailable = 503,
};

struct Reply {
    HttpStatus Status = HttpStatus::Ok;
    std::string Body; ///< A JSON object.
};

/// A request that is turned down. The game shows the message to the player as it stands, so it is in French.
class Refusal : public std::runtime_error {
public:
    Refusal(HttpStatus status, const std::string& message) : std::runtime_error(message), _status(status) {}

    static Refusal Unreadable() { return {HttpStatus::BadRequest, "Le serveur n'a pas pu lire la demande."}; }
    static Refusal TooLarge() { return {HttpStatus::TooLarge, "La demande est trop grosse pour le serveur."}; }

    HttpStatus Status() const { return _status; }

private:
    HttpStatus _status;
};

}
