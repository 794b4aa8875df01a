#pragma once

#include <algorithm>
#include <cmath>

/// A frame cut into slices of about one reference frame, so that motion given per frame is alike at every frame rate.
struct FrameSlices {
    /// Coasting speeds are in canvas units per frame at this rate.
    static constexpr double referenceRate = 120;

    explicit FrameSlices(double frameTime)
        : count(std::max(1, int(std::lround(frameTime * referenceRate)))), seconds(frameTime / count),
          frames(seconds * referenceRate)
    {}

    int count;
    /// The length of one slice.
    double seconds;
    /// The same in reference frames: 1 at 30, 60 and 120 frames a second.
    double frames;
};
