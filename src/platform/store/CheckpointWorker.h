#pragma once
// Folds a store's write-ahead log back into its file on a thread of its own, so that the
// checkpoint (which waits for the disk) never holds up a flush on the main thread. It opens its
// own connection to the file; committed data is in the log either way, so a checkpoint that is
// late or never runs loses nothing (the next open reads the log).
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class CheckpointWorker {
  public:
    explicit CheckpointWorker(std::filesystem::path file);
    // Waits for a checkpoint under way, then stops.
    ~CheckpointWorker();
    CheckpointWorker(const CheckpointWorker&) = delete;
    CheckpointWorker& operator=(const CheckpointWorker&) = delete;

    // Asks for a checkpoint soon; returns at once. Asking again while one is pending is free.
    void Request();
    // Blocks until every requested checkpoint has run (tests, shutdown).
    void Drain();
    int checkpointsRun() const;

  private:
    void Run();

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool pending_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    int checkpointsRun_ = 0;
    std::thread thread_;  // last: started once everything above exists
};

}  // namespace engine
