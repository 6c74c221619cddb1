/*
 * Synthesizes the game's sounds, one WAV file each, into the given folder, then prints the file
 * names as JSON.
 */
#include "Scripts/Core/SoundBank.h"
#include "Tools/Lab/Commands/Commands.h"
#include "Tools/Lab/Commands/Report.h"

namespace Kovalune::Lab {

void Commands::Sounds(Engine::CommandLine& arguments) {
    const std::filesystem::path folder = arguments.TakeWord("the folder");
    arguments.Finish();

    std::vector<std::string> files;
    // Relies on the ids running from 0 to SoundCount - 1 without gaps.
    for (std::size_t i = 0; i < Core::SoundCount; ++i) {
        const auto id = static_cast<Core::SoundId>(i);
        files.push_back(fmt::format("{}.wav", Engine::NameOf(id)));
        Core::SoundBank::Synthesize(id)->SaveWave(folder / files.back());
    }
    PrintReport([&](Engine::JsonMapper& json) { json("files", files); });
}

}
