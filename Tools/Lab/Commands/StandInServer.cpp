#include "Tools/Lab/Commands/StandInServer.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Json.h"
#include "Scripts/App/Updates/PackageInstaller.h"
#include "Scripts/Run/Online/RecoveryCode.h"
#include "Scripts/Run/Online/VeilleurName.h"
#include "Scripts/Run/Progress/Calendars.h"
#include "Server/Api.h"

#include <sodium.h>

namespace Kovalune::Lab {

using namespace Run::Online;
using Engine::HttpReply;
namespace DailyNight = Run::Progress::DailyNight;
namespace WeeklyNights = Run::Progress::WeeklyNights;

namespace {

const std::string Address = "https://kovalune.example";

// Delays are counted in polls: with 4, the first three polls give nothing and the fourth gives the
// reply.
constexpr int ReplyFrames = 4;
constexpr int DownloadFrames = 120;
constexpr int SlowExtraFrames = 240;
constexpr std::int64_t PackageBytes = 38'000'000;

}

class StandInServer::Transfer final : public Engine::HttpTransfer {
public:
    // The length is settled here, so Slow matters only if it is set when the request starts. The
    // other faults are read while the transfer runs.
    Transfer(StandInServer& server, Engine::HttpRequest request)
        : _server(server), _request(std::move(request)),
          _length((_request.DownloadTo.empty() ? ReplyFrames : DownloadFrames) +
                  (server.Fault == ServerFault::Slow ? SlowExtraFrames : 0)) {}

    std::optional<HttpReply> Poll() override {
        // Silent is tested first, so the count stands still while it lasts and goes on from the
        // same frame afterwards.
        if (_server.Fault == ServerFault::Silent || ++_frames < _length)
            return std::nullopt;
        // The server acts only now, not when the request was sent, so the fault of this very frame
        // decides the outcome.
        return _server.Answer(_request);
    }

    // Halfway through a normal download, 60 frames of 120, this gives 19,000,000 bytes of
    // 38,000,000. Short replies are reported against the same package size.
    Engine::HttpProgress Progress() const override { return {PackageBytes * _frames / _length, PackageBytes}; }

private:
    StandInServer& _server;
    // Must stay declared before _length, whose initializer reads it once the constructor's
    // argument has been moved away.
    Engine::HttpRequest _request;
    int _length;
    int _frames = 0;
};

const App::GameData& StandInServer::Data() {
    static const App::GameData data = [] {
        App::GameData loaded = App::GameData::Load(ShippedAssets());
        loaded.Online = {Address, Address + "/jeu", "contact@kovalune.example"};
        return loaded;
    }();
    return data;
}

ReleaseInfo StandInServer::NewRelease(bool required) {
    const std::string notes = "Un nouveau village sur le lac, et des tambours plus justes.";
    return {99, "99.1.0", Address + "/jeu", Address + "/kovalune.apk", notes, required};
}

StandInServer::StandInServer() {
    Forget();
}

// Defined here because the header only declares Server::Api, and the unique_ptr needs the whole
// type to destroy it.
StandInServer::~StandInServer() = default;

// Replaces the API with one on a new in-memory database. Transfers under way reach the API through
// the server, so they will be answered by the new one.
void StandInServer::Forget() {
    _api = std::make_unique<Server::Api>(":memory:");
}

std::vector<StandInServer::Rival> StandInServer::AddRivals(int count, Core::LocalTime date) {
    // Seeded with the count, so the same count draws the same names and scores again.
    Engine::Random random(count);
    std::vector<Rival> rivals;
    while (std::ssize(rivals) < count) {
        const HeadlessGame::Profile profile = HeadlessGame::Veteran(random.Next(1, 20));
        const std::string& id = profile.PlayerId;
        const std::string code = RecoveryCode::Generate();
        const AccountRequest account{id, code, VeilleurName::RandomTitle(random), VeilleurName::RandomPlace(random)};
        const auto opened = Engine::FromJson<AccountResponse>(Post("account/register", Engine::ToJson(account)));
        Post("account/save", Engine::ToJson(SaveRequest{id, code, Engine::ToJson(profile)}));

        const int cowries = random.Next(30, 180);
        const int nights = random.Next(1, WeeklyNights::Nights + 1);
        // The weekly score is built as if each night had earned the same: 3 nights at 100 cowries
        // count as 300.
        const int weekly = WeeklyNights::Score(nights, nights * cowries);
        Post("ranks/submit", Engine::ToJson(ScoreRequest{id, code, DailyNight::BoardKey(date), cowries}));
        Post("ranks/submit", Engine::ToJson(ScoreRequest{id, code, WeeklyNights::BoardKey(date), weekly}));
        rivals.push_back({id, code, opened.FriendCode});
    }
    return rivals;
}

// Calls the API directly, so the lab can prepare the server even while Fault is Offline. Anything
// but Ok throws, since a half-made rival would mislead the run.
std::string StandInServer::Post(std::string_view path, std::string_view body) {
    const Server::Reply reply = _api->Handle("POST", fmt::format("/game/{}", path), body);
    if (reply.Status != Server::HttpStatus::Ok)
        throw std::runtime_error(fmt::format("the server refuses {}: {}", path, reply.Body));
    return reply.Body;
}

// The transfer keeps a reference to this server, which must outlive it.
std::unique_ptr<Engine::HttpTransfer> StandInServer::Start(Engine::HttpRequest request) {
    return std::make_unique<Transfer>(*this, std::move(request));
}

// The order of the tests matters: Offline and Failing return before the API is touched, whereas
// ReplyLost and Garbled spoil a reply to a request already carried out.
HttpReply StandInServer::Answer(const Engine::HttpRequest& request) {
    HttpReply lost = HttpReply::Failure(Engine::HttpOutcome::ConnectionFailed, "connection lost");
    if (Fault == ServerFault::Offline)
        return lost;
    if (Fault == ServerFault::Failing)
        return HttpReply::Answer(502, "<html>Bad Gateway</html>");
    // A download never reaches the API: a few bytes stand for the package, whatever size Progress
    // reports.
    if (!request.DownloadTo.empty()) {
        Engine::Files::Replace(request.DownloadTo, "package");
        return HttpReply::Answer(200);
    }

    // The only GET asks for the release, which the real server cannot change while it runs.
    Server::Reply reply = request.Method == Engine::HttpMethod::Get
                              ? Server::Reply{.Body = Engine::ToJson(Release)}
                              : _api->Handle("POST", request.Url.substr(Address.size()), request.Body);
    if (Fault == ServerFault::ReplyLost)
        return lost;
    // The status stays as it was and only the body suffers: 101 bytes become 50.
    if (Fault == ServerFault::Garbled)
        reply.Body.resize(reply.Body.size() / 2);
    return HttpReply::Answer(static_cast<int>(reply.Status), std::move(reply.Body));
}

void StandInInstaller::Teach(Engine::StandInBridge& bridge) const {
    // The handler captures the field itself by reference, not its value, so changing IsAllowed or
    // the others later changes the next answer.
    const auto answer = [&bridge](const char* method, const bool& value) {
        bridge.Answer(App::Updates::AndroidPackageInstaller::InstallerClass, method,
                      [&value](const Engine::DeviceArguments&) { return value; });
    };
    answer("isAllowed", IsAllowed);
    answer("isNewVersion", FindsPackageWhole);
    answer("askPermission", Opens);
    answer("install", Opens);
}

void SeedSecrets(int seed) {
    // The generator and the table are static because libsodium keeps the pointer it is given, and
    // its plain function pointers can capture nothing.
    static Engine::Random source(0);
    static randombytes_implementation seeded{.implementation_name = [] { return "seeded"; },
                                             .random = [] { return source.NextBits(); },
                                             .buf =
                                                 [](void* bytes, std::size_t size) {
                                                     std::generate_n(static_cast<std::uint8_t*>(bytes), size, [] {
                                                         return static_cast<std::uint8_t>(source.NextBits());
                                                     });
                                                 }};
    randombytes_set_implementation(&seeded);
    // Seeding again with the same number starts the same sequence over.
    source = Engine::Random(seed);
}

}
