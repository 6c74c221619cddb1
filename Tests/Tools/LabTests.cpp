/*
 * Tests the lab in two ways: `LabProgram` runs the real executable through the shell and looks at
 * its exit code and what it prints and writes, while the other tests play a `PilotedNight` in this
 * process. The first kind leans on repeatability: the same arguments are run again and the results
 * compared whole. The second kind measures the pilots by survival and by dashes on the beat, and
 * weighs the autopilot's earnings against the game's prices.
 */
#include "Engine/Base/Files.h"
#include "Scripts/Core/SoundId.h"
#include "Scripts/Run/NightDirector.h"
#include "Tools/Lab/PilotedNight.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace Kovalune::Lab {

using testing::AllOf;
using testing::HasSubstr;

namespace {

/// Runs the real program, in a folder of its own.
class LabProgram : public testing::Test {
protected:
    struct Answer {
        int Status;
        std::string Output;
        std::string Errors;
    };

    Answer Ask(std::string_view arguments) const {
        // The arguments are left unquoted so that the shell splits them into words. Both streams
        // go to files in the test's folder, which the next call overwrites, so the answer carries
        // their contents.
        const std::string command =
            fmt::format("cd '{}' && '{}' {} >output 2>errors", Folder.Path().string(), KOVALUNE_LAB_PROGRAM, arguments);
        const int status = std::system(command.c_str());
        // `std::system` gives a wait status, not an exit code: on Linux an exit with 2 comes back
        // as 512. -1 stands for a shell that did not exit normally.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("output"), Read("errors")};
    }

    std::string Read(const std::string& file) const { return Engine::Files::Read(Folder / file); }

    Engine::TemporaryFolder Folder;
};

}

TEST_F(LabProgram, PlaysTheSameNightForTheSameArguments) {
    const std::string night = "night --village Ganvié --night 2 --pilot skilled";
    const Answer first = Ask(night + " --seed 7 --shot 20:first.png");
    ASSERT_EQ(first.Status, 0) << first.Errors;
    EXPECT_THAT(first.Output, AllOf(HasSubstr(R"("outcome": "Survived")"), HasSubstr(R"("housesTotal": 10)")));

    // Each picture has a file of its own, since the two are compared below. The file's name must
    // not show in the output.
    EXPECT_EQ(Ask(night + " --seed 7 --shot 20:second.png").Output, first.Output);
    // Compared inside `EXPECT_TRUE`, because `EXPECT_EQ` would print both binary files when they
    // differ.
    EXPECT_TRUE(Read("first.png") == Read("second.png"));
    EXPECT_EQ(Ask(night + " --seed 7").Output, first.Output) << "taking a picture changed the night";
    // Without this, a program that ignored the seed would pass all the checks above.
    EXPECT_NE(Ask(night + " --seed 8").Output, first.Output);
}

TEST_F(LabProgram, HearsTheSameNightOnTheSameJitteryFrames) {
    // In the form MS[:JITTER], these are frames of 16.7 milliseconds with a jitter of 8.
    const std::string night = "night --village Cotonou --night 1 --seed 42 --pilot auto --frames 16.7:8";
    const Answer first = Ask(night + " --audio first.wav");
    ASSERT_EQ(first.Status, 0) << first.Errors;
    EXPECT_THAT(first.Output, AllOf(HasSubstr(R"("steps": [)"), HasSubstr(R"("Gong")"), HasSubstr(R"("IronScrap")")));
    EXPECT_EQ(Ask(night + " --audio second.wav").Output, first.Output);
    EXPECT_TRUE(Read("first.wav") == Read("second.wav"));
    // The steps belong to the output only when audio is asked for.
    EXPECT_THAT(Ask(night).Output, testing::Not(HasSubstr("steps")));
}

TEST_F(LabProgram, BalancesAlikeOnAnyNumberOfThreads) {
    const Answer alone = Ask("balance --village Porto-Novo --seeds 2 --threads 1");
    ASSERT_EQ(alone.Status, 0) << alone.Errors;
    EXPECT_THAT(alone.Output, HasSubstr(R"("held")"));
    // Threads may finish their nights in any order, and none of that may show in the output.
    EXPECT_EQ(Ask("balance --village Porto-Novo --seeds 2 --threads 2").Output, alone.Output);
}

TEST_F(LabProgram, WritesEverySound) {
    // Neither folder exists yet, so the program has to make both.
    ASSERT_EQ(Ask("sounds new/folder").Status, 0);
    // The names come from the enum, so a new sound is covered without a change here. RIFF is how a
    // WAV file begins.
    for (const char* name : EnumNames(Core::SoundId()))
        EXPECT_TRUE(Read(fmt::format("new/folder/{}.wav", name)).starts_with("RIFF")) << name;
}

TEST_F(LabProgram, AnswersAMistakeWithOneLine) {
    // Only the first entry spells out its type; the type of the list is deduced from it.
    for (const auto& [arguments, hint] : {std::pair{"night --village Paris", "Cotonou, Porto-Novo"},
                                          {"night --pilot drunk", "idle|auto|skilled"},
                                          {"night --shot dusk.png", "SECONDS:FILE.png"},
                                          {"night --night 0", "--night"},
                                          {"night --frames 16:20", "MS[:JITTER]"},
                                          {"night --frames fast", "MS[:JITTER]"},
                                          {"bench now", "'now'"},
                                          {"dance", "unknown command"}}) {
        const Answer answer = Ask(arguments);
        EXPECT_EQ(answer.Status, 2) << arguments;
        EXPECT_EQ(answer.Output, "");
        EXPECT_THAT(answer.Errors, HasSubstr(hint));
        // Exactly one line: a usage text after the message would fail here.
        EXPECT_EQ(std::ranges::count(answer.Errors, '\n'), 1) << answer.Errors;
    }
}

TEST(Pilots, DoAsWellAsTheirNamesSay) {
    const Village::VillageDefinition* cotonou = &VillageNamed("Cotonou");
    // Shows that a night can be lost at all, without which the survivals below would say little.
    EXPECT_FALSE(PilotedNight({.Village = cotonou, .Night = 5, .Pilot = Pilot::Idle}).Finish().Survived());
    EXPECT_TRUE(PilotedNight({.Village = cotonou, .Night = 1, .Pilot = Pilot::Auto}).Finish().Survived());

    PilotedNight skilled({.Village = cotonou, .Night = 4, .Pilot = Pilot::Skilled});
    // Looked at before the night is played: a pilot who starts at night 4 already holds three bo.
    EXPECT_EQ(skilled.Game().Flow().Season()->Bo().size(), 3u);
    const Run::NightResult result = skilled.Finish();
    EXPECT_TRUE(result.Survived());
    EXPECT_GT(result.PerfectSpins(), 10);
    // Equal counts mean that every dash was on the beat. The check for more than 10 keeps a night
    // with no dash, 0 equal to 0, from passing.
    EXPECT_EQ(result.PerfectSpins(), skilled.Game().Rig().Director.Dashes()) << "a flick missed the beat";
}

TEST(Pilots, FlickAtEveryFrameRate) {
    const Village::VillageDefinition* cotonou = &VillageNamed("Cotonou");
    const auto paced = [](double framesPerSecond) {
        // The rate is captured by copy, as the returned function outlives this call. A rate of 30
        // gives frames of about 0.033 seconds.
        return [=](Engine::HeadlessHost& host) { host.SetFrameSeconds(1 / framesPerSecond); };
    };
    // The autopilot's one-frame jump reads as a flick at the game's rate, and at 30 frames a second, where the flick
    // window still holds a frame before the jump.
    for (const double framesPerSecond : {30.0, 60.0}) {
        PilotedNight automatic({.Village = cotonou, .Pilot = Pilot::Auto}, {}, paced(framesPerSecond));
        automatic.Finish();
        EXPECT_GT(automatic.Game().Rig().Director.Dashes(), 10) << framesPerSecond << " fps";
    }
    // The skilled pilot is held to more: at a slower and a much faster rate, each dash must still
    // be on the beat.
    for (const double framesPerSecond : {20.0, 144.0}) {
        PilotedNight skilled({.Village = cotonou, .Pilot = Pilot::Skilled}, {}, paced(framesPerSecond));
        const Run::NightResult result = skilled.Finish();
        EXPECT_GT(result.PerfectSpins(), 10) << framesPerSecond << " fps";
        EXPECT_EQ(result.PerfectSpins(), skilled.Game().Rig().Director.Dashes()) << framesPerSecond << " fps";
    }
}

TEST(Prices, LetTheFirstPurchaseComeWithinThreeNights) {
    const App::GameData& data = ShippedData();
    // Starting from the largest int, a game with nothing for sale fails the last check instead of
    // passing it.
    int cheapest = std::numeric_limits<int>::max();
    // What the player has from the start or is given is no purchase, and a negative price is
    // passed over. A price of 0 does count.
    for (const auto& cloth : data.Cosmetics.All())
        if (!cloth.OwnedByDefault && !cloth.IsFestivalGift && cloth.Price >= 0)
            cheapest = std::min(cheapest, cloth.Price);
    for (const auto& bo : data.Bo.All())
        if (!bo.UnlockedByDefault && bo.UnlockPrice >= 0)
            cheapest = std::min(cheapest, bo.UnlockPrice);
    for (const auto& guardian : data.Guardians.All())
        if (guardian.Unlock == Run::Guardians::GuardianUnlock::Cowries)
            cheapest = std::min(cheapest, guardian.CowriePrice);

    // The game's own autopilot plays no better than a beginner: it rarely dashes on the beat.
    int earned = 0;
    // Each night is a `PilotedNight` of its own and only the cowries are added up: nights of 30,
    // 40 and 50 would allow a cheapest price of up to 120.
    for (int night = 1; night <= 3; ++night)
        earned +=
            PilotedNight({.Village = data.Villages.First(), .Night = night, .Pilot = Pilot::Auto}).Finish().Cowries();
    EXPECT_GE(earned, cheapest);
}

}
