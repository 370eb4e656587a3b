// The job's thread: one at a time, always joined.
#include "search/LudrimJobUn.h"

void TLudrimJob::Start(TWork Work)
{
    Cancel();
    FCancel.store(false);
    FFinished.store(false);
    FThread = std::thread([this, work = std::move(Work)] {
        work(FCancel);
        FFinished.store(true, std::memory_order_release);
    });
}

void TLudrimJob::Cancel()
{
    FCancel.store(true);
    Wait();
}

void TLudrimJob::Wait()
{
    if (FThread.joinable())
        FThread.join();
}
