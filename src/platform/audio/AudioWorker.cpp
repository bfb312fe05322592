/*
 * Runs queued jobs one at a time on a single thread that starts with the first job. One mutex
 * guards the queue and both flags; one condition wakes the thread, the other wakes callers that
 * wait for it to fall idle.
 */
#include "platform/audio/AudioWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

class AudioWorker {
  public:
    ~AudioWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Waiting jobs are dropped, but a job already running is finished before join returns.
            jobs_.clear();
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Queue(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            // Started on the first job, so a run that never needs it has no extra thread.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

    void Drain() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the last job leaves it before it runs, and busy_ covers
        // that gap.
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            // Released while the job runs, so Queue does not hold up the calling thread for the
            // length of a job.
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

AudioWorker& Worker() {
    static AudioWorker worker;
    return worker;
}

}  // namespace

void RunOnAudioWorker(std::function<void()> job) {
    Worker().Queue(std::move(job));
}

void DrainAudioWorker() {
    Worker().Drain();
}

}  // namespace engine
