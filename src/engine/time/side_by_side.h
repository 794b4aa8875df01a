#pragma once

#include <QtGlobal>

#include <functional>

/// The number of jobs that `sideBySide` can run at once.
int sideBySideWidth();

/// Runs `job(0)` to `job(count - 1)` on the worker pool and the calling thread at once, and returns when all have run.
/// The calling thread takes every job that no worker has begun, so it waits only for jobs that are running, and may
/// itself be a worker.
void sideBySide(qsizetype count, const std::function<void(qsizetype)>& job);
