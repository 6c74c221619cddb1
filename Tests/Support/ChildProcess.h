#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Tests {

/// Another program, as a child process that does not outlive this object.
class ChildProcess {
public:
    /// The first word is the program, which is looked for in the PATH.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    /// Waits for the next line of its output or errors, and gives it without its line feed; empty once it has ended.
    std::string ReadLine();

    /// Stops reading its output, which it then writes to a pipe with no reader.
    void CloseOutput() { _output.reset(); }

    /// Waits for its end. Gives its exit status, or minus the signal that killed it.
    int Wait();

    /// Sends it a signal, then waits.
    int Stop(int signal);

    /// Its process id, while it runs.
    pid_t Id() const { return _id; }

private:
    pid_t _id = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _output{nullptr, std::fclose};
};

}
