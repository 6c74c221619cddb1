#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"
#include "Scripts/Run/Progress/PlayerProfile.h"

#include <limits>

namespace Engine {
class Host;
}

namespace Kovalune::App::Online {

class GameClient;

/// The player's online account, and the copy of the profile that the server keeps for it.
class CloudSave : public Engine::Owner {
public:
    static constexpr double SecondsBetweenUploads = 45;

    /// Raised at the end of every attempt to register or to upload.
    Engine::Event<> OnChanged;

    /// `profile` gives the profile in play, which may be replaced at any time. `writeLocal` stores that profile
    /// without marking it changed.
    CloudSave(Engine::Host& host, GameClient& client, std::function<Run::Progress::PlayerProfile&()> profile,
              std::function<void()> writeLocal);

    bool IsAvailable() const;
    void MarkChanged() { _dirty = true; }

    /// Whether `Push(false)` would do anything.
    bool IsDue() const;

    /// Gives the profile a recovery code and a name if it has none, and registers it once.
    /// Here and in `Push`, a server failure is logged and kept for `Status`, not thrown.
    Engine::Task<> EnsureAccount();

    /// Uploads the profile if it has changed; `now` skips the wait between uploads, and when a request is already
    /// under way, makes the upload follow it.
    Engine::Task<> Push(bool now);

    /// Fetches the game of a recovery code, and changes nothing. Fails with a `ServerException`.
    Engine::Task<Run::Progress::PlayerProfile> Restore(std::string typedCode);

    /// One line for the settings screen.
    std::string Status() const;

private:
    /// Whose request it was.
    struct Identity {
        std::string PlayerId;
        std::string Code;
        bool operator==(const Identity&) const = default;
    };

    Identity InPlay() const;
    bool IsBusy() const { return !_attempt.expired(); }
    bool CanUpload() const;

    /// Runs a registration or an upload as the one thing under way, and tells how it went.
    Engine::Task<> Attempt(Engine::Task<> (CloudSave::*operation)(Identity));
    Engine::Task<> Register(Identity sender);
    Engine::Task<> Upload(Identity sender);

    Engine::Host& _host;
    GameClient& _client;
    std::function<Run::Progress::PlayerProfile&()> _profile;
    std::function<void()> _writeLocal;
    bool _dirty = true;
    bool _pushFollows = false;    // an urgent push is waiting for the attempt under way
    std::weak_ptr<bool> _attempt; // held by the attempt under way, so that a cancelled one lets go too
    double _lastAttempt = -std::numeric_limits<double>::infinity(); // on the host's clock
    std::string _problem;                                           // the last refusal; being offline is not one
};

}
