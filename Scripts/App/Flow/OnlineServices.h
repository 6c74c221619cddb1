#pragma once

#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/App/Online/CloudSave.h"
#include "Scripts/App/Online/GameClient.h"
#include "Scripts/App/Online/TelemetryReporter.h"

namespace Kovalune::App {

/// What the game keeps for talking to its server. They are built once, and follow whichever profile is in play.
struct OnlineServices {
    static constexpr const char* TelemetryFile = "rapports.json";

    OnlineServices(Engine::Scene& scene, const Run::Online::OnlineSettings& settings,
                   Run::Progress::PlayerProfile& profile, std::function<bool()> writeProfile)
        : Server(scene, &settings), Game(Server),
          Cloud(
              scene, Game, [&profile]() -> auto& { return profile; }, std::move(writeProfile)),
          Telemetry(scene.Host(), Game, scene.Host().App().DataFolder / TelemetryFile) {}

    Online::ServerConnection Server;
    Online::GameClient Game;
    Online::CloudSave Cloud;
    Online::TelemetryReporter Telemetry;
};

}
