/*
 * Plays the whole game for a test: it touches controls by their text, lets frames pass and brings
 * nights to a chosen end. Construction and Reopen both pass the splash first. HoldNight, Fall and
 * LoseVillage share EndNight and differ only in what they do on each frame of the running night.
 * EndNight waits through Hurry, which plays longer frames and then restores the usual length.
 */
#include "Tests/Support/Game/QuickGame.h"

#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Guardian/GuardianCords.h"
#include "Scripts/Run/NightDirector.h"
#include "Scripts/Run/Progress/JsonProfileStore.h"
#include "Scripts/Village/House.h"
#include "Scripts/Village/VillageRuntime.h"

namespace Tests {

using namespace Kovalune;
using Run::NightResult;

const App::GameData& QuietData() {
    // Built on the first call and shared afterwards, so the reference stays valid for games that
    // keep a pointer to it.
    static const App::GameData data = [] {
        App::GameData quiet = Lab::ShippedData();
        // The villages are changed in a copy, which SetVillages then puts in place of the shipped
        // ones.
        std::vector<Village::VillageDefinition> villages = quiet.Villages.Villages();
        for (Village::VillageDefinition& village : villages) {
            village.NightSeconds = 10;
            village.SecondsPerNight = village.SpawnRateStart = village.SpawnRateEnd = 0;
            village.BossPrefab = nullptr;
            village.ModulePrefabs.clear();
            village.DecorCount = 0;
        }
        quiet.Villages.SetVillages(std::move(villages));
        return quiet;
    }();
    return data;
}

QuickGame::QuickGame(std::optional<Profile> saved, const App::GameData& data)
    : QuickGame(Options{.Data = &data, .Saved = std::move(saved)}) {}

QuickGame::QuickGame(Options options) : HeadlessGame(std::move(options)) {
    PassSplash();
}

QuickGame::Profile QuickGame::Owning(int cowries) {
    Profile profile = Initiate();
    profile.Cowries = cowries;
    return profile;
}

QuickGame::Profile QuickGame::Saved() {
    // Reads the stored profile and not the one in the running game; value() throws when there is
    // none to load.
    return Run::Progress::JsonProfileStore::Default(Host()).Load().value();
}

testing::AssertionResult QuickGame::ShowsAll(std::initializer_list<std::string_view> fragments) {
    // Each missing fragment replaces the result, so with several missing the last one is named.
    // The texts on the screen are added in either case.
    testing::AssertionResult result(true);
    for (const std::string_view fragment : fragments)
        if (!Inspect().Shows(fragment))
            result = testing::AssertionFailure() << "no \"" << fragment << '"';
    return result << fmt::format(" on the screen: {}", fmt::join(Inspect().Texts(), " | "));
}

void QuickGame::Walk(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons)
        Tap(button);
}

void QuickGame::Switch(std::string_view label) {
    const Engine::UI::Label* beside = Inspect().FindLabel(label);
    // A switch belongs to a label when both have the same parent. An unknown label is null,
    // matches nothing and leads to the throw below.
    for (Engine::UI::Toggle* toggle : Inspect().All<Engine::UI::Toggle>())
        if (beside && toggle->Parent() == beside->Parent())
            return Tap(*toggle);
    throw std::runtime_error(fmt::format("no switch beside \"{}\"", label));
}

void QuickGame::Type(std::string_view text) {
    // Emptying the field first makes the typed text replace the old one, and the tap comes before
    // the typing so that the field is the one being edited. at(0) throws when the screen has no
    // field.
    Tap(Inspect().All<Engine::UI::TextField>().at(0)->SetText(""));
    Host().Controls().Type(text);
    Frames();
}

void QuickGame::Hurry(const std::function<bool()>& condition, double seconds) {
    const double usual = Host().FrameSeconds();
    Host().SetFrameSeconds(Engine::GameTime::MaxDelta);
    const bool happened = Until(condition, seconds);
    // Restored before the check, so that a failed wait does not leave the game on long frames.
    Host().SetFrameSeconds(usual);
    if (!happened)
        throw std::runtime_error(fmt::format("waited in vain before: {}", fmt::join(Inspect().Texts(), " | ")));
    // These frames already have the usual length.
    Frames(2);
}

void QuickGame::Reopen(bool quits) {
    Restart(quits);
    PassSplash();
}

void QuickGame::PassSplash() {
    Frames();
    Hurry([this] { return !Flow().IsSplashShown(); });
}

NightResult QuickGame::HoldNight() {
    return EndNight([] {});
}

// Tries a hit on each frame of the night, for as many frames as it takes to end.
NightResult QuickGame::Fall() {
    return EndNight([this] { Rig().Cords.TryHit(); });
}

NightResult QuickGame::LoseVillage() {
    return EndNight([this] {
        for (Village::House* house : Rig().Village.Houses())
            house->Take();
    });
}

// The first night is played before the loop, so even a count of 0 plays one. A count of 3 plays
// three nights with two passages between them.
int QuickGame::HoldNights(int count) {
    int cowries = HoldNight().Cowries();
    for (int night = 1; night < count; ++night) {
        // Without a talisman to attach, the way to the next night is the other button.
        Tap(Inspect().FindButton("Attacher") ? "Attacher" : "Continuer");
        cowries += HoldNight().Cowries();
    }
    return cowries;
}

NightResult QuickGame::EndNight(const std::function<void()>& eachFrame) {
    Engine::Owner listener;
    std::optional<NightResult> result;
    // Subscribed before any frame is played, so that an end on the very first one is not missed.
    Rig().Director.OnNightEnded.Subscribe(listener, [&](const NightResult& ended) { result = ended; });
    Hurry([&] {
        // The condition is also asked while no night is running, when there is nothing for
        // eachFrame to act on.
        if (Rig().Director.IsRunning())
            eachFrame();
        return result.has_value();
    });
    // Hurry throws if the night never ends, so a result is present here.
    return *result;
}

}
