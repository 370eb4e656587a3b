#pragma once
// One piece of long work (a search, an analysis) on its own thread, with a cancel flag the work
// reads. Cancel and the destructor set the flag and wait until the thread has ended, so nothing is
// left running and the work's results are not touched after Cancel returns.
#include <atomic>
#include <functional>
#include <thread>

class TLudrimJob {
public:
    using TWork = std::function<void(const std::atomic<bool>& Cancel)>;

    TLudrimJob() = default;
    TLudrimJob(const TLudrimJob&) = delete;
    TLudrimJob& operator=(const TLudrimJob&) = delete;
    ~TLudrimJob() { Cancel(); }

    // Cancels the running work, if any, then starts Work.
    void Start(TWork Work);
    void Cancel();
    // The last work started has returned (true before any start).
    bool Finished() const { return FFinished.load(std::memory_order_acquire); }
    // Waits for the work to return without cancelling it.
    void Wait();

private:
    std::thread FThread;
    std::atomic<bool> FCancel{false};
    std::atomic<bool> FFinished{true};
};
