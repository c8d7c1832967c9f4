#include "app/web/WebUrlOpener.h"

#include <emscripten/emscripten.h>

#include "app/services/DesktopUrlOpener.h"

namespace app {

namespace {

// A link clicked for the player: the browser opens it in a new tab (or hands a mail address to
// the mail program) and the game's page stays where it is. "noopener" keeps the new page from
// reaching back into the game's.
EM_JS(void, capstake_open_link, (const char* url), {
    const link = document.createElement('a');
    link.href = UTF8ToString(url);
    link.target = '_blank';
    link.rel = 'noopener noreferrer';
    document.body.appendChild(link);
    link.click();
    link.remove();
});

}  // namespace

WebUrlOpener::WebUrlOpener(LogSink log) : log_(std::move(log)) {}

bool WebUrlOpener::Open(const std::string& url) {
    if (!DesktopUrlOpener::IsAllowed(url)) {
        if (log_) {
            log_("The address \"" + url + "\" was not opened: only web and mail addresses are.");
        }
        return false;
    }
    capstake_open_link(DesktopUrlOpener::Escape(url).c_str());
    return true;
}

}  // namespace app
