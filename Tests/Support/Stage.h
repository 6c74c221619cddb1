#pragma once

#include "Engine/Assets/Assets.h"
#include "Engine/Base/TemporaryFolder.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/Runtime.h"

namespace Tests {

/// The game's own files, shared by the tests of one program.
Engine::Assets& GameAssets();

/// An empty scene on the headless host, with folders of its own.
class Stage {
public:
    explicit Stage(Engine::HeadlessSettings settings = {}, Engine::Assets& assets = GameAssets());

    Engine::HeadlessHost& Host() { return _host; }
    Engine::Runtime& Runtime() { return _runtime; }
    Engine::Scene& Scene() { return _runtime.Scene(); }

    void Frames(int count = 1);

    /// Plays the frames of that much real time.
    void Seconds(double seconds);

    /// Plays frames until the condition holds; false when it still does not after that much real time.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds = 60);

private:
    Engine::TemporaryFolder _folder;
    Engine::HeadlessHost _host;
    Engine::Runtime _runtime;
};

}
