#include "Scripts/App/Online/CloudSave.h"

#include "Engine/Base/Random.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/App/Online/GameClient.h"
#include "Scripts/Run/Online/RecoveryCode.h"
#include "Scripts/Run/Online/ServerTime.h"
#include "Scripts/Run/Online/VeilleurName.h"

#include <fmt/chrono.h>

namespace Kovalune::App::Online {

using namespace Run::Online;
using Engine::Task;
using Run::Progress::OnlineAccount;
using Run::Progress::PlayerProfile;

namespace {

/// The account never travels inside the copy: the server keeps it beside it, and the code only as a hash.
std::string CloudCopy(PlayerProfile profile) {
    profile.Account = {};
    return Engine::ToJson(std::move(profile));
}

/// What the server answers to an id and a code that it does not hold together.
constexpr int Forbidden = 403;

std::pair<int, int> NameOf(const OnlineAccount& account) {
    return {account.NameTitle, account.NamePlace};
}

PlayerProfile ReadCloudCopy(const AccountResponse& reply) {
    constexpr const char* Unreadable = "La sauvegarde en ligne est illisible.";
    if (reply.Save.empty())
        throw ServerException("Ce compte n'a encore aucune sauvegarde.", false);
    if (reply.PlayerId.empty())
        throw ServerException(Unreadable, false);
    try {
        return Engine::FromJson<PlayerProfile>(reply.Save);
    } catch (const Engine::JsonError&) {
        throw ServerException(Unreadable, false);
    }
}

}

CloudSave::CloudSave(Engine::Scene& scene, GameClient& client, std::function<PlayerProfile&()> profile,
                     std::function<bool()> writeLocal)
    : _scene(scene), _host(scene.Host()), _client(client), _profile(std::move(profile)),
      _writeLocal(std::move(writeLocal)) {}

bool CloudSave::RefusesAccount(const ServerException& failure) {
    return failure.Status() == Forbidden;
}

bool CloudSave::IsAvailable() const {
    return _client.IsAvailable();
}

bool CloudSave::CanUpload() const {
    return _dirty && !IsBusy() && IsAvailable();
}

bool CloudSave::IsDue() const {
    return CanUpload() && _host.Seconds() - _lastAttempt >= SecondsBetweenUploads;
}

Task<> CloudSave::EnsureAccount() {
    if (OnlineAccount& account = _profile().Account; !account.HasCode()) {
        Engine::Random random(_host.ChanceSeed());
        account.RecoveryCode = RecoveryCode::Generate();
        account.NameTitle = VeilleurName::RandomTitle(random);
        account.NamePlace = VeilleurName::RandomPlace(random);
    }
    if (_profile().Account.Registered)
        co_return;
    // The code is the account's only key. Registered and then lost with a failed save, it would lock the player
    // out for good: every later start would draw another, which the server refuses. So it is sent only once it is
    // written; a later attempt writes it first, and a start that never found it on the disk draws another.
    const bool stored = IsCodeStored();
    if (!IsAvailable())
        co_return;
    if (IsBusy()) {
        co_await UnderWay(); // whatever asks for the account next, a board above all, sees it registered
        co_return;
    }
    if (stored)
        co_await Attempt(&CloudSave::Register);
}

Task<bool> CloudSave::Reclaim() {
    co_await UnderWay();
    if (!IsAvailable() || !_profile().Account.Registered)
        co_return false;
    const bool held = co_await Attempt(&CloudSave::Register);
    co_return held;
}

bool CloudSave::IsCodeStored() {
    const std::string& code = _profile().Account.RecoveryCode;
    if (code != _storedCode && _writeLocal())
        _storedCode = code;
    return code == _storedCode;
}

Task<> CloudSave::UnderWay() {
    while (IsBusy())
        co_await _scene.Routines().NextFrame();
}

/// One request at a time: a push that finds one under way does nothing, and what has changed since waits for the
/// next push.
Task<> CloudSave::Push(bool now) {
    if (!(now ? CanUpload() : IsDue()))
        co_return;
    _lastAttempt = _host.Seconds();
    if (!_profile().Account.Registered)
        co_await EnsureAccount();
    if (_profile().Account.Registered && !IsBusy())
        co_await Attempt(&CloudSave::Upload);
}

CloudSave::Identity CloudSave::InPlay() const {
    const PlayerProfile& profile = _profile();
    return {profile.PlayerId, profile.Account.RecoveryCode};
}

Task<bool> CloudSave::Attempt(Task<> (CloudSave::*operation)(Identity)) {
    auto attempt = std::make_shared<bool>();
    _attempt = attempt;
    const Identity sender = InPlay();
    std::exception_ptr unexpected;
    bool succeeded = false;
    try {
        const Task<> running = (this->*operation)(sender);
        co_await running;
        _problem.clear();
        succeeded = sender == InPlay();
    } catch (const ServerException& failure) {
        if (operation == &CloudSave::Upload)
            _dirty = true; // for the next push; a failed registration leaves the copy as changed as it was
        _problem = failure.IsOffline() || sender != InPlay() ? "" : failure.what();
        Engine::Log::Warning("[Sauvegarde] {}", failure.what());
    } catch (...) {
        unexpected = std::current_exception();
    }
    attempt.reset();
    OnChanged.Raise();
    if (unexpected)
        std::rethrow_exception(unexpected);
    co_return succeeded;
}

Task<> CloudSave::Register(Identity sender) {
    std::pair sent = NameOf(_profile().Account);
    const AccountResponse reply = co_await _client.Register(sender.PlayerId, sender.Code, sent.first, sent.second);
    // Nobody else sends the name of an account that is not yet registered, and the player may have changed it since.
    while (sender == InPlay() && sent != NameOf(_profile().Account)) {
        sent = NameOf(_profile().Account);
        co_await _client.Rename(sender.PlayerId, sender.Code, sent.first, sent.second);
    }
    if (sender != InPlay())
        co_return;
    OnlineAccount& account = _profile().Account;
    account.Registered = true;
    account.FriendCode = reply.FriendCode;
    account.CloudRevision = reply.Revision;
    _dirty = true;
    _writeLocal();
}

Task<> CloudSave::Upload(Identity sender) {
    _dirty = false;
    std::optional<SaveResponse> reply;
    try {
        const Task<SaveResponse> saving = _client.Save(sender.PlayerId, sender.Code, CloudCopy(_profile()));
        reply = co_await saving;
    } catch (const ServerException& failure) {
        if (!RefusesAccount(failure) || sender != InPlay())
            throw;
    }
    if (!reply) {
        // A server whose accounts were replaced or wiped takes the same id and code again. One that knows the id
        // under another code refuses that too, and the refusal stands.
        co_await Register(sender);
        if (sender != InPlay())
            co_return;
        _dirty = false;
        const Task<SaveResponse> saving = _client.Save(sender.PlayerId, sender.Code, CloudCopy(_profile()));
        reply = co_await saving;
    }
    if (sender != InPlay())
        co_return;
    OnlineAccount& account = _profile().Account;
    account.CloudRevision = reply->Revision;
    account.CloudSavedAt = reply->SavedAt;
    _writeLocal();
}

Task<PlayerProfile> CloudSave::Restore(std::string typedCode) {
    const std::string code = RecoveryCode::Normalize(typedCode);
    if (!RecoveryCode::IsValid(code, RecoveryCode::Length))
        throw ServerException("Ce code n'a pas la bonne forme : seize lettres et chiffres.", false);

    const AccountResponse reply = co_await _client.Restore(code);
    PlayerProfile profile = ReadCloudCopy(reply);
    profile.PlayerId = reply.PlayerId;
    profile.Account = {.RecoveryCode = code,
                       .Registered = true,
                       .FriendCode = reply.FriendCode,
                       .NameTitle = reply.NameTitle,
                       .NamePlace = reply.NamePlace,
                       .CloudRevision = reply.Revision,
                       .CloudSavedAt = reply.SavedAt};
    profile.Repair();
    co_return profile;
}

std::string CloudSave::Status() const {
    if (!IsAvailable())
        return "La sauvegarde en ligne n'est pas disponible dans cette version.";
    if (!_problem.empty())
        return _problem;
    const OnlineAccount& account = _profile().Account;
    if (!account.Registered)
        return "Pas encore en ligne : elle partira dès que ton téléphone sera connecté.";
    const std::optional<Core::UtcTime> savedAt = ParseServerTime(account.CloudSavedAt);
    if (!savedAt)
        return "En ligne, première sauvegarde bientôt.";
    const auto local = floor<std::chrono::seconds>(Core::LocalClock::FromUtc(_host, *savedAt));
    return fmt::format("Sauvegardée en ligne le {:%d/%m à %H:%M}.", fmt::gmtime(local.time_since_epoch().count()));
}

}
