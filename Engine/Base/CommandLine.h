#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in a program's arguments, told in one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A program's arguments. Each is taken once: options first, then plain words, and `Finish` refuses what is left.
/// Every mistake throws `UsageError`.
class CommandLine {
public:
    static constexpr int UsageStatus = 2;

    struct Program {
        std::string_view Name;
        std::string_view Version;
        std::string_view Help;
    };

    /// The whole of a `main`: answers --help and --version, or else runs `body` and turns whatever it throws into
    /// one line on standard error and a failing status.
    static int Run(const Program& program, int argc, char** argv, const std::function<int(CommandLine&)>& body);

    explicit CommandLine(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

    bool TakeFlag(std::string_view name);

    /// The value of "--name VALUE" or "--name=VALUE". Ask again for an option that may be repeated.
    std::optional<std::string> TakeOption(std::string_view name);
    std::optional<int> TakeInt(std::string_view name, int min, int max);

    /// "--name WxH", in pixels.
    std::optional<std::pair<int, int>> TakeSize(std::string_view name);

    /// The next plain word, which must be there.
    std::string TakeWord(std::string_view meaning);

    void Finish() const;

private:
    std::vector<std::string> _arguments;
};

}
