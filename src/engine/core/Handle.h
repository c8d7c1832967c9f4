#pragma once

#include <memory>

namespace engine {

// A weak reference to an entity or component. It never dangles: once its target has been torn
// down it reports destroyed and yields nullptr, which is how lists of cards, companies and
// notices drop their dead entries.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target, std::weak_ptr<const void> life) : target_(target), life_(std::move(life)) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    bool IsDestroyed() const { return life_.expired(); }
    explicit operator bool() const { return !IsDestroyed(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()), life_);
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
