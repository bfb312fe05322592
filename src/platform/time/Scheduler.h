#pragma once
// Runs every started sequence from the frame loop and ends those whose owner is gone.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

namespace engine {

class Time;

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceId Start(const Object& owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAll(const Object& owner);
    void StopEverything();

    // Resumes the sequences whose wait is over: the update pass resumes time, frame and
    // condition waits; the end-of-frame pass resumes EndOfFrame waits.
    void RunUpdatePass();
    void RunEndOfFramePass();

    size_t RunningCount() const;

    // A started sequence that has not ended, as a debugging list shows it.
    struct Waiting {
        std::string owner;  // "GameManager on GameManager"
        std::string name;   // its function, then the nested one it waits in: "RunFader > Fade"
        std::string clock;  // "game", "real", "next frame", "end of frame", "condition"
        double secondsLeft = 0.0;  // on the game or real clock; 0 for the others
    };
    std::vector<Waiting> WaitingSequences() const;
    const Time& time() const { return time_; }

  private:
    struct Entry {
        SequenceId id;
        Sequence::Handle top;
        std::weak_ptr<LifeToken> owner;
        const Object* ownerPtr;
        bool stopped = false;
    };

    void RunPass(bool endOfFrame);
    bool Ready(const WaitState& wait, bool endOfFrame) const;
    // Resumes the innermost sequence and unwinds finished ones; true when the whole entry ended.
    bool Advance(Sequence::Handle top);
    void Compact();

    const Time& time_;
    std::vector<Entry> entries_;
    SequenceId nextId_ = 0;
    int depth_ = 0;  // passes or starts in progress; compaction waits for the outermost
};

// The scheduler of the running engine, used by the awaitables to read the clocks.
Scheduler* CurrentScheduler();
void SetCurrentScheduler(Scheduler* scheduler);

}  // namespace engine
