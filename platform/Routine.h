#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "platform/CoroutineCompat.h"
#include "platform/Time.h"

// Finishes when the operation reports done (an SDK request, a scene load).
class AsyncOperation {
  public:
    bool isDone() const { return state_->done; }
    int errorCode() const { return state_->error; }
    void Complete(int error = 0) {
        state_->done = true;
        state_->error = error;
    }

  private:
    struct State {
        bool done = false;
        int error = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A resumable routine: a coroutine the engine steps once per frame. It suspends on
// WaitSeconds (game time) or WaitUntil (an asynchronous operation finishing).
//
//   Routine BirdFly() { co_await WaitSeconds(0.5f); Bird3.Invoke(); ... }
class Routine {
  public:
    struct promise_type {
        // When the routine may continue; the engine checks it each frame.
        double wakeTime = 0.0;
        // Set while the routine waits on an operation rather than on time.
        bool waitsOnOperation = false;
        AsyncOperation operation;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = other.handle_;
            other.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    promise_type& Promise() { return handle_.promise(); }
    void Resume() { handle_.resume(); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    coro::coroutine_handle<promise_type> handle_;
};

// Names one started routine so that it can be stopped later. Zero means none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The awaiters have constructors so that WaitSeconds(0.5) also builds with the web's clang,
// which does not yet make aggregates from parentheses.
struct WaitSeconds {
    // Spelled out: clang before 16 has no aggregate initialisation from parentheses.
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return seconds <= 0.0; }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wakeTime = Time::Now() + seconds;
        h.promise().waitsOnOperation = false;
    }
    void await_resume() const noexcept {}
};

// Keep the operation in a variable while waiting on it: the awaiter only refers to it.
// (Awaiters stay trivially destructible; g++ 12 may destroy a co_await temporary twice.)
struct WaitUntil {
    explicit WaitUntil(const AsyncOperation& op) : operation(op) {}
    const AsyncOperation& operation;
    bool await_ready() const noexcept { return operation.isDone(); }
    void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const {
        h.promise().waitsOnOperation = true;
        h.promise().operation = operation;
    }
    void await_resume() const noexcept {}
};
