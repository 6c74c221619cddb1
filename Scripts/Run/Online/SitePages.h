#pragma once

#include <string>
#include <string_view>

/// The game's web site.
namespace Kovalune::Run::Online::SitePages {

inline constexpr std::string_view Privacy = "confidentialite.html";

/// Whether this is an http or https address, once trimmed.
bool IsWebPage(std::string_view address);

/// The configured site, or else the page of the latest release; empty when neither is a web page.
std::string Root(std::string_view configured, std::string_view downloadPage);

/// The two, joined by one slash; empty with no root.
std::string Page(std::string_view root, std::string_view page);

}
