#pragma once

#include "Scripts/Run/Progress/PlayerProfile.h"
#include "Scripts/UI/GameScreen.h"
#include "Tests/Support/InterfaceStage.h"

#include <gmock/gmock.h>

namespace Kovalune::UI {

/// A stage and a profile for the tests of one page.
struct PageTest : testing::Test {
    void Show(GameScreen& page) {
        page.Place(Stage.Root());
        page.Show();
        Stage.Seconds(GameScreen::FadeSeconds);
    }

    /// From now on, each raise of the event adds its name and its arguments to `Heard`.
    template <class... Arguments>
    void Listen(Engine::Event<Arguments...>& event, std::string name) {
        event.Subscribe(Stage.Root(), [this, name](Arguments... arguments) {
            Heard.push_back((name + ... + fmt::format(" {}", arguments)));
        });
    }

    bool Shows(std::string_view fragment) { return Stage.Inspect().Shows(fragment); }

    /// Types into the page's one field.
    void Type(std::string_view text) {
        Stage.Tap(*Stage.Inspect().All<TextField>().at(0));
        Stage.Host().Controls().Type(text);
        Stage.Frames();
    }

    Tests::InterfaceStage Stage;
    Run::Progress::PlayerProfile Profile;
    std::vector<std::string> Heard;
};

}
