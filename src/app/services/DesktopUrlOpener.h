#pragma once

#include <functional>
#include <string>

#include "engine/services/Services.h"

namespace app {

// Opens web and mail addresses with the desktop's own handler (xdg-open). Only http, https and
// mailto addresses are opened; anything else (files, other schemes, control characters) is
// refused, so that no text from a content file or a save can start a program of its choosing.
class DesktopUrlOpener : public engine::UrlOpener {
public:
    using LogSink = std::function<void(const std::string&)>;

    explicit DesktopUrlOpener(LogSink log = {}, std::string program = "xdg-open");

    bool Open(const std::string& url) override;

    // Whether the address is one the game may open.
    static bool IsAllowed(const std::string& url);
    // The address as handed to the handler: blanks and the characters that may not stand in
    // an address are percent-escaped (the feedback mail body is written with plain blanks).
    static std::string Escape(const std::string& url);

private:
    LogSink log_;
    std::string program_;
};

}  // namespace app
