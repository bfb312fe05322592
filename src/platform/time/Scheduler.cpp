/*
 * Drives coroutine sequences from two passes per frame. Awaiting one of the wait helpers stores a
 * WaitState in the promise of the awaiting coroutine, and a pass tests the innermost coroutine of
 * each entry and resumes it once that state is met. Nested sequences hang below their entry as a
 * chain of child handles, which is followed down to find what to resume and back up as they
 * finish. Stopping marks entries; their frames are destroyed in Compact, held back while depth_ is
 * above zero.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

Scheduler* gCurrent = nullptr;
constexpr double kTimeEpsilon = 1e-6;  // 60 steps of 1/60 s must count as one second

Sequence::Handle Leaf(Sequence::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

// Promises link only downwards, so the parent is found by walking from the top. For A > B > C,
// asking for C gives B; asking for the top itself gives an empty handle.
Sequence::Handle ParentOf(Sequence::Handle top, Sequence::Handle h) {
    for (Sequence::Handle p = top; p; p = p.promise().child)
        if (p.promise().child == h) return p;
    return {};
}

WaitState MakeWait(WaitKind kind, double until) {
    WaitState w;
    w.kind = kind;
    w.until = until;
    if (Scheduler* s = CurrentScheduler()) w.frame = s->time().frameCount();
    return w;
}

}  // namespace

Scheduler* CurrentScheduler() {
    return gCurrent;
}
void SetCurrentScheduler(Scheduler* scheduler) {
    gCurrent = scheduler;
}

// Swallowing the exception lets the coroutine reach its final suspend point, so it counts as done:
// a sequence awaiting it carries on as after a normal end.
void Sequence::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LogError("a timed sequence stopped on an exception: {}", e.what());
    } catch (...) {
        LogError("a timed sequence stopped on an unknown exception");
    }
}

bool Sequence::await_suspend(Handle parent) {
    handle_.resume();
    if (handle_.done()) return false;  // finished inline: the parent goes straight on
    // Linked only once the child has really suspended, so Leaf never lands on a finished frame.
    // Deeper children have linked themselves during the resume above.
    parent.promise().child = handle_;
    return true;
}

// The deadline is fixed when Wait is called: at game time 12.0, Wait(1.5f) stores 13.5.
WaitAwaiter Wait(float gameSeconds) {
    Scheduler* s = CurrentScheduler();
    return {MakeWait(WaitKind::GameTime, (s ? s->time().time() : 0.0) + gameSeconds)};
}

WaitAwaiter WaitReal(float realSeconds) {
    Scheduler* s = CurrentScheduler();
    return {
        MakeWait(WaitKind::RealTime, (s ? s->time().realtimeSinceStartup() : 0.0) + realSeconds)};
}

WaitAwaiter NextFrame() {
    return {MakeWait(WaitKind::NextFrame, 0.0)};
}
WaitAwaiter EndOfFrame() {
    return {MakeWait(WaitKind::EndOfFrame, 0.0)};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitState w = MakeWait(WaitKind::Until, 0.0);
    w.condition = std::move(condition);
    return {std::move(w)};
}

Scheduler::~Scheduler() {
    StopEverything();
}

// Runs the sequence up to its first wait before returning. The id is 0 only for an empty sequence;
// one that finishes in this first run still gets an id, but no entry.
SequenceId Scheduler::Start(const Object& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return 0;
    const SequenceId id = ++nextId_;
    ++depth_;
    bool ended = Advance(h);
    --depth_;
    if (ended) {
        h.destroy();
        return id;
    }
    // Stored after the first run, since that run may itself start sequences and grow entries_.
    entries_.push_back(Entry{id, h, owner.Life(), &owner});
    return id;
}

void Scheduler::Stop(SequenceId id) {
    for (auto& e : entries_)
        if (e.id == id) e.stopped = true;
    Compact();
}

void Scheduler::StopAll(const Object& owner) {
    for (auto& e : entries_)
        if (e.ownerPtr == &owner) e.stopped = true;
    Compact();
}

void Scheduler::StopEverything() {
    for (auto& e : entries_) e.stopped = true;
    depth_ = 0;
    Compact();
}

size_t Scheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.stopped && !e.owner.expired();
    }));
}

std::vector<Scheduler::Waiting> Scheduler::WaitingSequences() const {
    std::vector<Waiting> out;
    for (const Entry& e : entries_) {
        auto life = e.owner.lock();
        // Checked before ownerPtr is used below, as that raw pointer does not keep the owner
        // alive.
        if (e.stopped || !life || !life->alive) continue;
        Waiting w;
        if (const auto* component = dynamic_cast<const Component*>(e.ownerPtr))
            w.owner = component->TypeName() + " on " + component->gameObject().name;
        else if (const auto* object = dynamic_cast<const GameObject*>(e.ownerPtr))
            w.owner = object->name;
        w.name = e.top.promise().name;
        for (Sequence::Handle h = e.top.promise().child; h; h = h.promise().child)
            w.name += std::string(" > ") + h.promise().name;
        const WaitState& wait = Leaf(e.top).promise().wait;
        switch (wait.kind) {
            case WaitKind::GameTime:
                w.clock = "game";
                w.secondsLeft = std::max(0.0, wait.until - time_.time());
                break;
            case WaitKind::RealTime:
                w.clock = "real";
                w.secondsLeft = std::max(0.0, wait.until - time_.realtimeSinceStartup());
                break;
            case WaitKind::NextFrame:
                w.clock = "next frame";
                break;
            case WaitKind::EndOfFrame:
                w.clock = "end of frame";
                break;
            case WaitKind::Until:
                w.clock = "condition";
                break;
            case WaitKind::None:
                w.clock = "now";
                break;
        }
        out.push_back(std::move(w));
    }
    return out;
}

void Scheduler::RunUpdatePass() {
    RunPass(false);
}
void Scheduler::RunEndOfFramePass() {
    RunPass(true);
}

bool Scheduler::Ready(const WaitState& wait, bool endOfFrame) const {
    if (endOfFrame) return wait.kind == WaitKind::EndOfFrame;
    switch (wait.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::GameTime:
            // The frame test makes even Wait(0) last until a later frame: begun in frame 10, it is
            // ready in frame 11 at the earliest.
            return wait.frame < time_.frameCount() && time_.time() + kTimeEpsilon >= wait.until;
        case WaitKind::RealTime:
            return wait.frame < time_.frameCount() &&
                   time_.realtimeSinceStartup() + kTimeEpsilon >= wait.until;
        case WaitKind::NextFrame:
            return wait.frame < time_.frameCount();
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::Until:
            return !wait.condition || wait.condition();
    }
    return false;
}

void Scheduler::RunPass(bool endOfFrame) {
    ++depth_;
    const size_t count = entries_.size();  // sequences started during the pass wait their turn
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        auto life = e.owner.lock();
        if (!life || !life->alive) {
            e.stopped = true;
            continue;
        }
        // Copied out because the resumed code may call Start, whose push_back can reallocate
        // entries_ and leave e dangling.
        Sequence::Handle top = e.top;
        if (!Ready(Leaf(top).promise().wait, endOfFrame)) continue;
        // Entries are only appended during a pass, so the index still holds afterwards.
        if (Advance(top)) entries_[i].stopped = true;
    }
    --depth_;
    Compact();
}

bool Scheduler::Advance(Sequence::Handle top) {
    Sequence::Handle h = Leaf(top);
    // Cleared before resuming, because the coroutine stores its next wait while it runs. An empty
    // wait would count as ready in the next update pass.
    h.promise().wait = {};
    h.resume();
    // Unwind: each finished nested sequence hands control back to the one awaiting it.
    while (h.done()) {
        if (h == top) return true;
        Sequence::Handle parent = ParentOf(top, h);
        parent.promise().child = {};
        // The parent may suspend again, which ends the loop, or finish too, which moves it one
        // level up. With A > B, when B ends A runs on to its own next wait within the same call.
        parent.resume();  // its co_await ends here and frees the finished child
        h = parent;
    }
    return false;
}

void Scheduler::Compact() {
    if (depth_ > 0) return;  // a pass is walking the entries; it compacts when it ends
    std::vector<Entry> dead;
    // A partition, not a remove: the stopped entries must stay intact behind the split, as their
    // handles are still needed. Being stable, it keeps the start order in which passes visit
    // entries.
    auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const Entry& e) { return !e.stopped; });
    for (auto d = it; d != entries_.end(); ++d) dead.push_back(*d);
    entries_.erase(it, entries_.end());
    // Destroy after erasing: a frame's destructors may start or stop other sequences.
    for (auto& e : dead) e.top.destroy();
}

}  // namespace engine
