/*
 * Opens a web or mail address by passing it to an external program. Open first asks IsAllowed,
 * which rejects control characters and other schemes, and then hands Escape's result to the
 * launcher. The check sees the address as it was given, before escaping.
 */
#include "app/services/DesktopUrlOpener.h"

#include <cctype>
#include <cstdio>

#include "app/services/ProcessLauncher.h"

namespace app {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// A short, printable version of an address for a log line.
std::string Shown(const std::string& url) {
    std::string out = url.substr(0, 80);
    for (char& ch : out) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) {
            ch = '?';
        }
    }
    return url.size() > 80 ? out + "..." : out;
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(LogSink log, std::string program)
    : log_(std::move(log)), program_(std::move(program)) {}

bool DesktopUrlOpener::IsAllowed(const std::string& url) {
    for (const unsigned char ch : url) {
        if (ch < 0x20 || ch == 0x7F) {
            return false;
        }
    }
    for (const char* scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) {
            const std::size_t hostStart = std::char_traits<char>::length(scheme);
            return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != ' ';
        }
    }
    // The prefix takes up 7 characters, so at least one more must follow it.
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

std::string DesktopUrlOpener::Escape(const std::string& url) {
    // The percent sign is not in this list, so existing escapes survive: "a b%20c" becomes
    // "a%20b%20c".
    static const std::string kUnsafe = " \"<>\\^`{|}";
    std::string out;
    for (const char ch : url) {
        if (kUnsafe.find(ch) != std::string::npos) {
            // Room for the percent sign, two hex digits and the terminating null.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(ch));
            out += code;
        } else {
            out += ch;
        }
    }
    return out;
}

bool DesktopUrlOpener::Open(const std::string& url) {
    auto say = [this](const std::string& message) {
        if (log_) {
            log_(message);
        } else {
            std::fprintf(stderr, "%s\n", message.c_str());
        }
    };
    if (!IsAllowed(url)) {
        say("Refused to open \"" + Shown(url) +
            "\": only web (http, https) and mail (mailto) addresses are opened.");
        return false;
    }
    std::string error;
    if (!ProcessLauncher::Launch(program_, Escape(url), error)) {
        say("The address could not be opened: " + error + ".");
        return false;
    }
    return true;
}

}  // namespace app
