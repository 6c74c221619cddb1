#pragma once

#include "Engine/Base/CommandLine.h"

/// The lab's commands, one to a file. Each takes its own arguments, prints its result, and throws when it fails.
namespace Kovalune::Lab::Commands {

void Sounds(Engine::CommandLine& arguments);
void Night(Engine::CommandLine& arguments);
void Gallery(Engine::CommandLine& arguments);
void Bench(Engine::CommandLine& arguments);
void Balance(Engine::CommandLine& arguments);
void Campaign(Engine::CommandLine& arguments);
void Monkey(Engine::CommandLine& arguments);

}
