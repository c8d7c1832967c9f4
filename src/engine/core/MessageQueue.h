#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Sentences for the player that no scene owns: a save that could not be written, a damaged file
// moved aside, an entry left out. They outlive scene loads (the runtime keeps the queue); a
// scene shows the oldest open one in a notice the player closes, and a headless run prints each
// on standard error as it comes.
class MessageQueue {
public:
    void Post(std::string message);
    // The oldest message not yet closed, or nullptr.
    const std::string* Front() const;
    void CloseFront();
    // Every message posted, closed or not, in order.
    const std::vector<std::string>& All() const { return messages_; }

private:
    std::vector<std::string> messages_;
    std::size_t closed_ = 0;
};

}  // namespace engine
