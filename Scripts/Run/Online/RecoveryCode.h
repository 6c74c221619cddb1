#pragma once

#include <string>
#include <string_view>

/// Recovery codes and friend codes, in an alphabet with no two signs that look alike.
namespace Kovalune::Run::Online::RecoveryCode {

inline constexpr int Length = 16;
inline constexpr int FriendLength = 6;

std::string Generate();

/// Forgives small letters, spaces, hyphens, and letters typed for the digits that they look like.
std::string Normalize(std::string_view typed);

bool IsValid(std::string_view normalized, int length);

/// In groups of four: "7K2M-9QXD-..."
std::string Format(std::string_view code);

}
