#pragma once

#include <unistd.h>

#include <utility>

namespace Engine {

/// An open file of the operating system, closed with its holder. Negative when the opening failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    ~FileDescriptor() {
        if (_number >= 0)
            close(_number);
    }

    int Number() const { return _number; }

private:
    int _number;
};

}
