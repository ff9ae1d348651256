#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/AdFormats.h"

// Tells its subscribers when the app goes to the background or comes back. A subscription
// ends when its handle is reset or destroyed, so a behaviour that holds one as a member is
// never called after it is gone.
class AppStateNotifier {
    struct Listeners {
        std::uint64_t nextId = 1;
        std::vector<std::pair<std::uint64_t, std::function<void(AppState)>>> entries;
    };

  public:
    class Subscription {
      public:
        Subscription() = default;
        Subscription(std::weak_ptr<Listeners> list, std::uint64_t id)
            : list_(std::move(list)), id_(id) {}
        Subscription(Subscription&& other) noexcept
            : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                list_ = std::move(other.list_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Reset(); }

        void Reset() {
            if (auto list = list_.lock())
                std::erase_if(list->entries, [this](const auto& e) { return e.first == id_; });
            list_.reset();
            id_ = 0;
        }
        bool Active() const { return id_ != 0 && !list_.expired(); }

      private:
        std::weak_ptr<Listeners> list_;
        std::uint64_t id_ = 0;
    };

    Subscription Subscribe(std::function<void(AppState)> handler) {
        std::uint64_t id = listeners_->nextId++;
        listeners_->entries.emplace_back(id, std::move(handler));
        return Subscription(listeners_, id);
    }
    void Notify(AppState state) const {
        auto now = listeners_->entries;  // a handler may subscribe or leave
        for (const auto& e : now) e.second(state);
    }
    std::size_t Count() const { return listeners_->entries.size(); }

  private:
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};
