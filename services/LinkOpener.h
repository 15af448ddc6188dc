#pragma once
// Opens store pages, web pages and mail links through the platform's opener (the native
// plug-in); never through a shell. Only https, market and mailto links are handed on, and only
// whole, printable ones: anything else is refused with an error logged.
//
//     LinkOpener::Open("https://" + host + "/privacy.php");
#include <string>
#include <string_view>

class LinkOpener {
public:
    // True when the link was handed to the platform.
    static bool Open(const std::string& url);
    static bool IsAllowed(std::string_view url);
    // A host name as a setting may give it: letters, digits, dots, dashes and a port.
    static bool IsHostName(std::string_view host);
    // An address for a mailto link: one "@", nothing that would start a query or a fragment.
    static bool IsMailAddress(std::string_view address);
};
