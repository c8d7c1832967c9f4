/*
 * Share hands each request to the queue and Update, run after every frame, lets the queue go on
 * with those still waiting. Both give it the same Send, which passes the picture's path and texts
 * to the page's script.
 */
#include "app/web/WebShareSheet.h"

#include <emscripten/emscripten.h>

namespace app {

namespace {

// Hands the file to navigator.share when the browser can share files, else downloads it. A
// share the player cancels is not an error.
EM_JS(void, capstake_share_file, (const char* path, const char* subject, const char* text), {
    const filePath = UTF8ToString(path);
    const name = filePath.substring(filePath.lastIndexOf('/') + 1);
    const bytes = FS.readFile(filePath);
    const file = new File([bytes], name, {
        type:
            'image/png'
    });
    const payload = {files : [file], title : UTF8ToString(subject), text : UTF8ToString(text)};
    if (navigator.canShare && navigator.share && navigator.canShare(payload)) {
        // The promise settles after this function has returned, so a refusal or cancel arrives
        // here and not as an unhandled rejection.
        navigator.share(payload).catch(function(e) { console.log('capstake: share: ' + e); });
        // Leaves before the download, which therefore does not follow even a cancelled share.
        return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(link.href); }, 60000);
});

}  // namespace

WebShareSheet::WebShareSheet(LogSink log) : log_(std::move(log)) {}

namespace {

// The script copies the strings before it returns, so the pointers need only outlive the call.
void Send(const ShareQueue::Request& r) {
    capstake_share_file(r.imagePath.c_str(), r.subject.c_str(), r.text.c_str());
}

}  // namespace

void WebShareSheet::Share(const std::string& imagePath, const std::string& subject,
                          const std::string& text) {
    queue_.Add({imagePath, subject, text}, Send);
}

void WebShareSheet::Update() {
    queue_.Update(Send, [this](const std::string& message) { Say(message); });
}

void WebShareSheet::Say(const std::string& message) const {
    // Calling an empty std::function would throw, and the constructor's default is empty.
    if (log_) {
        log_(message);
    }
}

}  // namespace app
