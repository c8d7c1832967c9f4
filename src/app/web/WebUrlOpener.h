#pragma once

#include <functional>
#include <string>

#include "engine/services/Services.h"

namespace app {

// Opens web and mail addresses from the browser page: a web address in a new tab, a mail
// address with the browser's mail handler. The same addresses as on the desktop are allowed
// (http, https and mailto, nothing with control characters), escaped the same way.
class WebUrlOpener : public engine::UrlOpener {
public:
    using LogSink = std::function<void(const std::string&)>;

    explicit WebUrlOpener(LogSink log = {});

    bool Open(const std::string& url) override;

private:
    LogSink log_;
};

}  // namespace app
