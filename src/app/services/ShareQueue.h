#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

// The shares that wait for their picture: the screen capture writes it at the end of the frame
// it was asked in, so a share asked for before then is sent once the file is there, or dropped
// with a message when it never comes.
class ShareQueue {
public:
    struct Request {
        std::string imagePath, subject, text;
        int framesWaited = 0;
    };
    using Sender = std::function<void(const Request&)>;
    using LogSink = std::function<void(const std::string&)>;

    // Sends at once when the picture is there, otherwise keeps the request.
    void Add(Request request, const Sender& send);
    // Sends the requests whose picture has arrived; called after every frame.
    void Update(const Sender& send, const LogSink& log);

    // A capture is written within a frame or two; after this many the picture is not coming.
    static constexpr int kFramesToWait = 30;

private:
    std::vector<Request> waiting_;
};

}  // namespace app
