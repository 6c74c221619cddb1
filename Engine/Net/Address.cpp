/*
 * Splits and escapes addresses through libcurl, copying each text it allocates into a string of
 * our own.
 */
#include "Engine/Net/Address.h"

#include <curl/curl.h>

#include <memory>

namespace Engine {

namespace {

/// Copies a text that libcurl allocated, and frees it.
std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    // A part that the address lacks leaves the pointer null, and reads as empty.
    return text ? text : "";
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    return Take(text);
}

}

std::optional<Address> Address::Parse(std::string_view text) {
    // libcurl would stop at a null byte, and forgive a missing slash.
    if (text.find('\0') != text.npos || text.find("://") != text.find(':'))
        return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // The flag lets schemes unknown to libcurl parse too, so callers must still ask IsWeb.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    return Address{PartOf(url.get(), CURLUPART_SCHEME), PartOf(url.get(), CURLUPART_HOST),
                   PartOf(url.get(), CURLUPART_PATH)};
}

std::string Address::Escape(std::string_view text) {
    // For length 0 libcurl would call strlen, and an empty view need not point at a terminated
    // text.
    return text.empty() ? "" : Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}
