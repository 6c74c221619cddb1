/*
 * Maps the three addresses to and from JSON, and counts a server address made only of blanks as no
 * server.
 */
#include "Scripts/Run/Online/OnlineSettings.h"

#include "Engine/Base/Json.h"
#include "Engine/Base/Text.h"

namespace Kovalune::Run::Online {

bool OnlineSettings::IsConfigured() const {
    return !Engine::Text::Trim(FunctionsUrl).empty();
}

void OnlineSettings::Map(Engine::JsonMapper& json) {
    json("FunctionsUrl", FunctionsUrl);
    json("SiteUrl", SiteUrl);
    json("ContactEmail", ContactEmail);
}

}
