/*
 * Picks a lab command by its first word and runs it, with one table serving both the lookup and
 * the help text. Unknown names end as a usage error. While a command runs, a log listener counts
 * the exceptions that the game logs and survives, and any such count turns a finished run into a
 * failure.
 */
#include "Engine/Base/Log.h"
#include "Tools/Lab/Commands/Commands.h"

#include <atomic>

using namespace Kovalune::Lab;

namespace {

struct Command {
    std::string_view Name;
    std::string_view Arguments;
    std::string_view Purpose;
    // Receives the same command line from which the command's name has been taken, and reports
    // failure by throwing, as it returns nothing.
    void (*Run)(Engine::CommandLine&);
};

// A new command needs only a row here: Help prints it and RunCommand finds it. Names must differ,
// since the search stops at the first match.
constexpr Command Table[] = {
    {"sounds", "DIR", "Writes every sound as a 16-bit mono WAV file.", Commands::Sounds},
    {"night",
     "[--village NAME] [--night N] [--seed S] [--pilot idle|auto|skilled] [--shot SECONDS:FILE.png]... "
     "[--frames MS[:JITTER]] [--audio FILE.wav]",
     "Plays one night, with a talisman for each night before it; by default the first, seed 1, skilled. Frames last "
     "MS milliseconds (16.67), give or take up to JITTER drawn from the seed; --audio writes what the sound card "
     "played and reports the drum's steps.",
     Commands::Night},
    {"gallery", "DIR [--size WxH] [--only KIND]",
     "Writes pictures of the whole game, 540x1200 by default; KIND is the first word of their names.",
     Commands::Gallery},
    {"bench", "", "Measures the frames of the busiest night, and of 10,000 moving sprites, and how the drum is heard.",
     Commands::Bench},
    {"balance", "[--village NAME]... [--seeds N] [--threads N]",
     "Plays every village over seeds 1 to N (20), and tells how often each pilot holds it.", Commands::Balance},
    {"campaign", "[--seed S]", "Plays from a new profile to the festival's gifts, by touch alone.", Commands::Campaign},
    {"monkey", "[--seed S] [--minutes M]",
     "Touches, types, restarts and upsets the server at random, for M minutes (10) of game time.", Commands::Monkey},
};

std::string Help() {
    std::string help = "Usage: kovalune-lab COMMAND\n\n"
                       "Runs the real game with no window, the same way every time. Results are JSON on standard "
                       "output.\n";
    for (const Command& command : Table)
        help += fmt::format("\n  {} {}\n      {}\n", command.Name, command.Arguments, command.Purpose);
    return help;
}

int RunCommand(Engine::CommandLine& arguments) {
    const std::string name = arguments.TakeWord("the command");
    // Compares whole names exactly, so neither "Night" nor "nigh" finds "night".
    const Command* command = std::ranges::find(Table, name, &Command::Name);
    if (command == std::end(Table))
        throw Engine::UsageError(fmt::format("unknown command '{}'", name));

    // The game goes on after an exception, but the lab must not call such a run a success.
    std::atomic<int> exceptions = 0;
    // Listens for the length of this function only. It is declared after the counter it refers to,
    // and so is gone before the counter is.
    const Engine::LogListener listener([&](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Exception)
            ++exceptions;
    });
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Warning);
    command->Run(arguments);
    // Reached only when the command returns normally. If it throws, that exception goes out
    // instead and the count is not reported.
    if (exceptions > 0)
        throw std::runtime_error(fmt::format("the game logged {} exception(s)", exceptions.load()));
    return EXIT_SUCCESS;
}

}

int main(int argc, char** argv) {
    // Held in a local so that the text stays alive until Run returns, even if the settings only
    // view it.
    const std::string help = Help();
    return Engine::CommandLine::Run({"kovalune-lab", KOVALUNE_VERSION, help}, argc, argv, RunCommand);
}
