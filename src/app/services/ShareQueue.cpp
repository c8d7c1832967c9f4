/*
 * Holds share requests until their picture file exists, looking for it on disk at each Update.
 */
#include "app/services/ShareQueue.h"

#include <filesystem>

namespace app {

namespace {

// With the error_code overload a failed lookup counts as not there instead of throwing.
bool IsThere(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void ShareQueue::Add(Request request, const Sender& send) {
    if (IsThere(request.imagePath)) {
        send(request);
        return;
    }
    waiting_.push_back(std::move(request));
}

void ShareQueue::Update(const Sender& send, const LogSink& log) {
    std::vector<Request> still;
    for (Request& r : waiting_) {
        // The file is looked for before the count goes up, so a picture found on the 30th Update
        // is still sent.
        if (IsThere(r.imagePath)) {
            send(r);
        } else if (++r.framesWaited >= kFramesToWait) {
            log("Nothing was shared: the picture " + r.imagePath + " was never written.");
        } else {
            still.push_back(std::move(r));
        }
    }
    waiting_.swap(still);
}

}  // namespace app
