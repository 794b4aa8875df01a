#pragma once

/// Hands back to the system what the process has freed but its allocator still holds, after a phase that made and
/// freed much, such as the start.
void releaseFreedMemory();
