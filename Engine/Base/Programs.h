#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Other programs of the system. They are started with an argument list, never through a shell.
namespace Engine::Programs {

/// Whether a folder of the PATH holds it.
bool IsInstalled(const std::string& name);

/// Runs `command`, whose first word is the program, in `folder` if one is given, and waits for its end: never call
/// this inside a frame. Throws, with what the program printed, unless it ends with status 0.
void Run(std::vector<std::string> command, const std::filesystem::path& folder = {});

}
