/*
 * One atomic counts the living objects, so they may begin and end on different threads.
 */
#include "engine/time/pending_work.h"

#include <atomic>

namespace {
std::atomic<int> pending{0};
}

PendingWork::PendingWork()
{
    ++pending;
}

PendingWork::~PendingWork()
{
    --pending;
}

int PendingWork::count()
{
    return pending;
}
