#pragma once

#include <functional>
#include <utility>
#include <vector>

// One event of an advertisement: handlers subscribed with +=, raised by the ad network on the
// main thread, in the order they were subscribed.
template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;

    AdEvent& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    // A handler may subscribe further ones or drop the ad; those raised now are a copy.
    void Raise(Args... args) const {
        std::vector<Handler> now = handlers_;
        for (const auto& h : now) h(args...);
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

  private:
    std::vector<Handler> handlers_;
};
