#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/Runtime.h"
#include "Engine/Net/StandInNetwork.h"
#include "Scripts/App/Online/GameClient.h"
#include "Scripts/Run/Online/OnlineSettings.h"

#include <cstdlib>

/// A client of a server that gives the same reply to every request. An exception in the log is a finding.
struct OnlineRig {
    explicit OnlineRig(Engine::HttpReply reply) {
        Engine::Log::SetPrintedLevel(Engine::LogLevel::Error);
        const auto network = std::make_shared<Engine::StandInNetwork>();
        network->AnswerAll(std::move(reply));
        Host.SetNetwork(network);
    }

    Engine::LogListener Watch{[](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Exception)
            std::abort();
    }};
    Engine::Assets NoAssets{""};
    Engine::HeadlessHost Host;
    Engine::Runtime Runtime{Host, NoAssets};
    Kovalune::Run::Online::OnlineSettings Settings{"http://server.example"};
    Kovalune::App::Online::ServerConnection Server{Runtime.Scene(), &Settings};
    Kovalune::App::Online::GameClient Client{Server};
};
