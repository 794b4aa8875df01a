#pragma once

/// Marks work that goes on outside the frame loop (a request, a decode, a page load) for as long as it lives.
/// Whoever steps the clock by hand waits for the count to fall instead of sleeping.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    static int count();
};
