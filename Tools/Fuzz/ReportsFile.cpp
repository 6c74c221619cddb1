// Starts the reporter on whatever the fuzzer makes up as its file. After a night and a send, the file must be gone, or
// readable and within its limit.

#include "Engine/Base/Files.h"
#include "Engine/Base/TemporaryFolder.h"
#include "Scripts/App/Online/TelemetryReporter.h"
#include "Scripts/Run/NightResult.h"
#include "Tools/Fuzz/OnlineRig.h"

using namespace Kovalune::Run;
using Kovalune::App::Online::TelemetryReporter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Engine::TemporaryFolder folder;
    const std::filesystem::path file = folder / "rapports.json";
    Engine::Files::Write(file, std::string(data, data + size));

    OnlineRig rig(Engine::HttpReply::Answer(200, "{}"));
    TelemetryReporter reporter(rig.Host, rig.Client, file);
    reporter.Configure(true, "me");
    reporter.RecordNight("village", "Cotonou", 1, "guardian", 0, {NightOutcome::Survived, 7, 7, 0, 0, 0, 1});
    reporter.Tick();
    rig.Runtime.Frame();

    if (exists(file) && Engine::FromJson<Online::TelemetryBatch>(Engine::Files::Read(file)).Events.size() >
                            TelemetryReporter::MaxPending)
        std::abort();
    return 0;
}
