/*
 * Chooses the site's root address and builds page addresses from it; an empty root from Root
 * passes through Page as an empty address.
 */
#include "Scripts/Run/Online/SitePages.h"

#include "Engine/Base/Text.h"
#include "Engine/Net/Address.h"

#include <fmt/format.h>

namespace Kovalune::Run::Online::SitePages {

using Engine::Text::Trim;

bool IsWebPage(std::string_view address) {
    const std::optional<Engine::Address> parsed = Engine::Address::Parse(Trim(address));
    return parsed && parsed->IsWeb();
}

std::string Root(std::string_view configured, std::string_view downloadPage) {
    if (IsWebPage(configured))
        return std::string(Trim(configured));
    // A link straight to an .apk is a file, not a site that pages can be added to.
    if (IsWebPage(downloadPage) && !Engine::Text::ToLower(Trim(downloadPage)).ends_with(".apk"))
        return std::string(Trim(downloadPage));
    return {};
}

std::string Page(std::string_view root, std::string_view page) {
    if (root.empty())
        return {};
    // Drops all the slashes at the root's end. For a root of nothing but slashes, npos + 1 wraps
    // to 0 and the prefix is empty.
    return fmt::format("{}/{}", root.substr(0, root.find_last_not_of('/') + 1), page);
}

}
