#pragma once

#include "Tools/Lab/HeadlessGame.h"

#include <gmock/gmock.h>

namespace Tests {

/// The game's own data, with nights of ten seconds in which nothing comes by itself.
const Kovalune::App::GameData& QuietData();

/// The whole game, for walking its roads: it opens on the home screen, and its nights end as the test wants.
class QuickGame : public Kovalune::Lab::HeadlessGame {
public:
    /// With no profile, the game has never been started before.
    explicit QuickGame(std::optional<Profile> saved = Initiate(), const Kovalune::App::GameData& data = QuietData());

    /// On folders and data that the test chose, and perhaps with a profile already there.
    explicit QuickGame(Options options);

    /// An initiate with that many cowries.
    static Profile Owning(int cowries);

    Kovalune::App::GameState State() const { return Flow().State(); }
    const Profile& Player() const { return Flow().Profile(); }

    /// What the next start would find on the disk.
    Profile Saved();

    /// Whether each fragment is in some visible text. A failure says what the screen shows.
    template <typename... Fragments>
    testing::AssertionResult Shows(const Fragments&... fragments) {
        return ShowsAll({std::string_view(fragments)...});
    }

    /// The same, once the first fragment has come.
    template <typename... Others>
    testing::AssertionResult ComesToShow(std::string_view first, const Others&... others) {
        std::ignore = Until([&] { return Inspect().Shows(first); }, 30);
        return Shows(first, others...);
    }

    testing::AssertionResult IsHome() { return Shows("Veiller ce soir"); }
    std::vector<std::string> Buttons() { return Inspect().ButtonTexts(); }

    /// Touches these buttons one after another.
    void Walk(std::initializer_list<std::string_view> buttons);

    /// Touches the switch beside this label.
    void Switch(std::string_view label);

    /// Replaces the text of the screen's one field.
    void Type(std::string_view text);

    /// Like `Until`, in frames as long as the game takes them; then lets the screen appear. Throws if it never holds.
    void Hurry(const std::function<bool()>& condition, double seconds = 120);

    /// Ends the game, by quitting or as a crash would, and starts it again up to the home screen.
    void Reopen(bool quits = true);

    // Each of these plays the running night to its end, and to the screen that follows.
    Kovalune::Run::NightResult HoldNight();
    Kovalune::Run::NightResult Fall();
    Kovalune::Run::NightResult LoseVillage();

    /// Holds that many nights, taking the first talisman at each veillée between them. Gives what they paid.
    int HoldNights(int count);

private:
    testing::AssertionResult ShowsAll(std::initializer_list<std::string_view> fragments);
    void PassSplash();
    Kovalune::Run::NightResult EndNight(const std::function<void()>& eachFrame);
};

}
