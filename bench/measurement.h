#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// A named run that prints figures. To add one, define it in any file of this folder:
///
///     const Measurement start("start", [] { report("start_ms", millisecondsOf([] { ... })); });
struct Measurement {
    Measurement(const std::string& name, std::function<void()> run) { all().emplace(name, std::move(run)); }

    static std::map<std::string, std::function<void()>>& all();
};

/// Prints the line `name value`, unless a step of the walk has failed since the last figure: a figure of a walk that
/// did not happen as written would measure something else. The figure is then named on the error output instead.
void report(const char* name, double value);
/// Prints the figures of one walk, all or none.
void report(const std::vector<std::pair<std::string, double>>& figures);
/// Whether a figure was held back for its walk.
bool anyWalkFailed();
/// The processor time that the calling thread spends on it, which other programs disturb less than the wall clock.
double millisecondsOf(const std::function<void()>& work);
/// The resident memory of a process; 0 is this one.
double residentMegabytes(long long processId = 0);
/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);

inline double median(const std::vector<double>& samples)
{
    return percentile(samples, 0.5);
}
