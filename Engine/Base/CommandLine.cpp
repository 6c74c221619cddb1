/*
 * Takes arguments out of a list until `Finish` finds it empty. Options are searched for in the
 * whole list, while `TakeWord` looks only at the front, so options must be taken first: one left
 * in front makes the word count as missing. `Run` wraps all this for a `main` and turns exceptions
 * into exit statuses.
 */
#include "Engine/Base/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace Engine {

namespace {

std::optional<int> ParseInt(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check of `end` refuses trailing text such as "12px". A number too large for an int comes
    // back as an error, and a leading "+" or space is refused too.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

}

int CommandLine::Run(const Program& program, int argc, char** argv, const std::function<int(CommandLine&)>& body) {
    // Skips the program's own name, so `argc` must be at least 1.
    CommandLine arguments({argv + 1, argv + argc});
    try {
        if (arguments.TakeFlag("--help"))
            fmt::print("{}", program.Help);
        else if (arguments.TakeFlag("--version"))
            fmt::print("{} {}\n", program.Name, program.Version);
        else
            return body(arguments);
        return EXIT_SUCCESS;
    } catch (const UsageError& mistake) {
        // Caught ahead of `std::exception`, its base, or mistakes in usage would never get their
        // own status.
        fmt::print(stderr, "{}: {} (see --help)\n", program.Name, mistake.what());
        return UsageStatus;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program.Name, failure.what());
        return EXIT_FAILURE;
    }
}

bool CommandLine::TakeFlag(std::string_view name) {
    // Removes every repeat, so that a flag given twice does not trip `Finish`.
    return std::erase(_arguments, name) > 0;
}

std::optional<std::string> CommandLine::TakeOption(std::string_view name) {
    for (auto argument = _arguments.begin(); argument != _arguments.end(); ++argument) {
        if (*argument == name) {
            if (argument + 1 == _arguments.end())
                throw UsageError(fmt::format("{} needs a value", name));
            // The next argument is the value whatever it looks like, so "--seed -5" works.
            std::string value = std::move(argument[1]);
            // Erasing invalidates the iterator, hence the return at once. Only the first match
            // goes, so repeated calls give the values in order.
            _arguments.erase(argument, argument + 2);
            return value;
        }
        if (argument->starts_with(fmt::format("{}=", name))) {
            // "--name=" gives an empty value, not a missing one.
            std::string value = argument->substr(name.size() + 1);
            _arguments.erase(argument);
            return value;
        }
    }
    return std::nullopt;
}

std::optional<int> CommandLine::TakeInt(std::string_view name, int min, int max) {
    const std::optional<std::string> text = TakeOption(name);
    if (!text)
        return std::nullopt;
    if (const std::optional<int> value = ParseInt(*text, min, max))
        return value;
    throw UsageError(fmt::format("{} takes a whole number from {} to {}, not '{}'", name, min, max, *text));
}

std::optional<std::pair<int, int>> CommandLine::TakeSize(std::string_view name) {
    constexpr int Smallest = 64;
    constexpr int Largest = 4096;
    const std::optional<std::string> text = TakeOption(name);
    if (!text)
        return std::nullopt;
    if (const std::size_t cross = text->find('x'); cross != std::string::npos) {
        // "640x480" splits at the first "x". In "640x480x2" the second part is "480x2", which
        // `ParseInt` refuses.
        const std::optional<int> width = ParseInt(text->substr(0, cross), Smallest, Largest);
        const std::optional<int> height = ParseInt(text->substr(cross + 1), Smallest, Largest);
        if (width && height)
            return std::pair(*width, *height);
    }
    throw UsageError(fmt::format("{} takes WxH, each from {} to {}, not '{}'", name, Smallest, Largest, *text));
}

std::string CommandLine::TakeWord(std::string_view meaning) {
    // Only a double dash marks an option here; "-" or "-5" passes as a word.
    if (_arguments.empty() || _arguments.front().starts_with("--"))
        throw UsageError(fmt::format("{} is missing", meaning));
    std::string word = std::move(_arguments.front());
    _arguments.erase(_arguments.begin());
    return word;
}

void CommandLine::Finish() const {
    if (!_arguments.empty())
        throw UsageError(fmt::format("unexpected argument '{}'", _arguments.front()));
}

}
