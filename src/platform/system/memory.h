#pragma once

/// Hands back to the system what the process has freed but its allocator still holds, after a phase that made and
/// freed much, such as the start.
void releaseFreedMemory();

/// Has every thread but the main one allocate from one shared pool. Otherwise each worker that reads an answer keeps
/// a pool of its own, which holds on to what the answer's records took after the main thread has freed them.
void shareAllocatorPools();
