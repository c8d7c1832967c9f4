#pragma once

#include <functional>
#include <string>
#include "app/services/ShareQueue.h"
#include "engine/services/Services.h"

namespace app {

// The browser's share call: the picture with its subject and text goes to the phone's share
// sheet where the browser has one that takes files; elsewhere the picture is downloaded under
// its own name. The picture is read from the page's memory file system, where the screen
// capture writes it at the end of the frame; a share asked for before that waits for it.
class WebShareSheet : public engine::ShareSheet {
public:
    using LogSink = std::function<void(const std::string&)>;

    explicit WebShareSheet(LogSink log = {});

    void Share(const std::string& imagePath, const std::string& subject,
               const std::string& text) override;
    // Finishes shares whose picture was not written yet; called after every frame.
    void Update();

private:
    void Say(const std::string& message) const;

    LogSink log_;
    ShareQueue queue_;
};

}  // namespace app
