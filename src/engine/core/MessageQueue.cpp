/*
 * Closing a message only moves an index past it, so the full list stays available to All.
 */
#include "engine/core/MessageQueue.h"

namespace engine {

void MessageQueue::Post(std::string message) {
    messages_.push_back(std::move(message));
}

const std::string* MessageQueue::Front() const {
    return closed_ < messages_.size() ? &messages_[closed_] : nullptr;
}

void MessageQueue::CloseFront() {
    if (closed_ < messages_.size()) {
        ++closed_;
    }
}

}  // namespace engine
