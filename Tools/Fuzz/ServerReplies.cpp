// Answers each of the game's requests with whatever the fuzzer makes up: a success, unless the first byte is "!".
// Nothing may come of it but a record or a `ServerException`.

#include "Scripts/App/Online/CloudSave.h"
#include "Scripts/Run/Online/AppVersion.h"
#include "Scripts/Run/Online/SitePages.h"
#include "Scripts/Run/Online/VeilleurName.h"
#include "Tools/Fuzz/OnlineRig.h"

using namespace Kovalune::App::Online;
using namespace Kovalune::Run::Online;
using Kovalune::Run::Progress::PlayerProfile;

namespace {

// Takes the request and the callback by value, so that the coroutine's own frame keeps both while
// it waits. Each request has its own `Then`: a refused reply ends that one alone.
template <typename Reply, typename Use>
Engine::Task<> Then(Engine::Task<Reply> request, Use use) {
    try {
        const Reply reply = co_await request;
        // Inside the try as well, so a `ServerException` thrown by `use` passes for a refusal. Any
        // other type leaves the coroutine.
        use(reply);
    } catch (const ServerException&) {
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    // The input "!oops" gives status 500 with the body "oops"; "{}" gives 200 with "{}", and an
    // empty input gives 200 with an empty body.
    OnlineRig rig(input.starts_with('!') ? Engine::HttpReply::Answer(500, input.substr(1))
                                         : Engine::HttpReply::Answer(200, input));
    // Declared before `cloud`, whose callback returns a reference to it, so that it is destroyed
    // after.
    PlayerProfile profile{.PlayerId = "me"};
    CloudSave cloud(
        rig.Runtime.Scene(), rig.Client, [&]() -> PlayerProfile& { return profile; }, [] { return true; });

    cloud.Push(true);
    Then(cloud.Restore("0123456789ABCDEF"), [](const PlayerProfile& restored) { restored.SupportCode(); });
    Then(rig.Client.Submit("me", "code", "board", 1), [](const ScoreResponse&) {});
    Then(rig.Client.Board("board", "me", {}), [](const BoardResponse& board) {
        for (const BoardEntry& row : board.Top)
            VeilleurName::Signed(row.NameTitle, row.NamePlace, row.FriendCode);
    });
    Then(rig.Client.LatestRelease(), [](const ReleaseInfo& release) {
        AppVersion::IsNewer(release.VersionName, "1.0.0");
        SitePages::Root("", release.DownloadUrl);
    });
    rig.Runtime.Quit();
    cloud.Status();
    return 0;
}
