#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"
#include "Scripts/App/Online/ServerException.h"
#include "Scripts/Run/Progress/PlayerProfile.h"

#include <limits>

namespace Engine {
class Host;
class Scene;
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
    /// without marking it changed, and tells whether it is now on the disk.
    CloudSave(Engine::Scene& scene, GameClient& client, std::function<Run::Progress::PlayerProfile&()> profile,
              std::function<bool()> writeLocal);

    /// Whether a refusal may come from a server that does not know the account: it turns down an id and a code that
    /// it does not hold together in the same way, whether it knows the id or not.
    static bool RefusesAccount(const ServerException& failure);

    bool IsAvailable() const;
    void MarkChanged() { _dirty = true; }

    /// Whether `Push(false)` would do anything.
    bool IsDue() const;

    /// Gives the profile a recovery code and a name if it has none, and registers it once, but only once the code is
    /// on the disk. When a registration is already under way, waits for it instead.
    /// Here and in `Push`, a server failure is logged and kept for `Status`, not thrown.
    Engine::Task<> EnsureAccount();

    /// Registers the account in play again, with its own id and code, after the server turned them down
    /// (`RefusesAccount`): a server whose accounts were lost takes it back. Waits for what is under way first.
    /// True when the server holds the account now.
    Engine::Task<bool> Reclaim();

    /// Uploads the profile if it has changed and nothing is under way; `now` skips the wait between uploads.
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

    /// Writes the profile when its code may not be on the disk yet. True once it is.
    bool IsCodeStored();
    /// Until no registration or upload is under way.
    Engine::Task<> UnderWay();

    /// Runs a registration or an upload as the one thing under way, and tells how it went: true on success.
    Engine::Task<bool> Attempt(Engine::Task<> (CloudSave::*operation)(Identity));
    Engine::Task<> Register(Identity sender);
    Engine::Task<> Upload(Identity sender);

    Engine::Scene& _scene;
    Engine::Host& _host;
    GameClient& _client;
    std::function<Run::Progress::PlayerProfile&()> _profile;
    std::function<bool()> _writeLocal;
    std::string _storedCode; // the recovery code last seen written to the disk
    bool _dirty = true;
    std::weak_ptr<bool> _attempt; // held by the attempt under way, so that a cancelled one lets go too
    double _lastAttempt = -std::numeric_limits<double>::infinity(); // on the host's clock
    std::string _problem;                                           // the last refusal; being offline is not one
};

}
