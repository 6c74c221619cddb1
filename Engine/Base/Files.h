#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. A failure throws `std::filesystem::filesystem_error`, like the standard library's own operations.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// The same, for a file that something else may have put there: only a regular file of at most `maxBytes` is read.
/// A larger one fails with `file_too_large`, and anything else (a device, a pipe, a folder) with `invalid_argument`,
/// without waiting for a writer that may never come.
std::string Read(const std::filesystem::path& path, std::size_t maxBytes);

/// Creates or truncates the file, and its folders.
void Write(const std::filesystem::path& path, std::string_view contents);

/// Replaces the file in one step, through "<path>.tmp": whenever the program or the machine stops, the path holds
/// the old contents or the new, whole. Only the user can read either file.
void Replace(const std::filesystem::path& path, std::string_view contents);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// Where the desktop keeps the user's videos, under whatever name it has in their language. It may not exist yet.
/// Empty for a user with no home.
std::filesystem::path VideosFolder();

}
