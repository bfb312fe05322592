#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence GameManager::RunFader() {
//       fader->SetActive(true);
//       co_await Wait(1.0f);          // game time: stands still at time scale 0
//       co_await WaitReal(3.0f);      // real time
//       co_await NextFrame();
//       co_await EndOfFrame();
//       co_await OtherSequence();     // runs inline, this one continues when it ends
//   }
//
// Pass values as parameters, never as lambda captures: captures dangle after the first wait.
// Every sequence carries the name of the function it runs ("RunFader"), for the list of
// waiting sequences (Scheduler::Waiting, the automation command `sequences`).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

using SequenceId = std::uint64_t;

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;  // game or real clock value to resume at
    long frame = 0;      // frame in which the wait began
    std::function<bool()> condition;
};

// Where a sequence was made: filled in by the compiler with the coroutine's function name.
struct SequenceSite {
    const char* name;
    static SequenceSite Here(const char* function = __builtin_FUNCTION()) { return {function}; }
};

class Sequence {
  public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;  // the nested sequence being awaited
        const char* name;

        promise_type(SequenceSite site = SequenceSite::Here()) : name(site.name) {}

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inline; the awaiting one resumes when it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable that records how the awaiting sequence wants to be resumed.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(float gameSeconds);
WaitAwaiter WaitReal(float realSeconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
