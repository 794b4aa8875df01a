#include "measurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>

std::map<std::string, std::function<void()>>& Measurement::all()
{
    static std::map<std::string, std::function<void()>> measurements;
    return measurements;
}

namespace {

/// Counts the failed steps of the walks, which fail as a test's checks do, and tells of each on the error output.
class FailedSteps : public testing::EmptyTestEventListener {
public:
    static FailedSteps& instance()
    {
        static FailedSteps* steps = [] {
            testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
            delete listeners.Release(listeners.default_result_printer());
            auto* listener = new FailedSteps;
            listeners.Append(listener);
            return listener;
        }();
        return *steps;
    }

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        ++failed;
        std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "", result.line_number(),
                     result.message());
    }

    int failed = 0;
    int reported = 0;
    bool anyHeldBack = false;
};

const FailedSteps& watching = FailedSteps::instance();

} // namespace

void report(const char* name, double value)
{
    report({{name, value}});
}

void report(const std::vector<std::pair<std::string, double>>& figures)
{
    FailedSteps& steps = FailedSteps::instance();
    const bool walked = std::exchange(steps.reported, steps.failed) == steps.failed;
    steps.anyHeldBack |= !walked;
    for (const auto& [name, value] : figures) {
        if (walked)
            std::printf("%s %.3f\n", name.c_str(), value);
        else
            std::fprintf(stderr, "%s is not reported: its walk failed\n", name.c_str());
    }
    std::fflush(stdout);
}

bool anyWalkFailed()
{
    return FailedSteps::instance().anyHeldBack;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return NAN;
    std::ranges::sort(samples);
    return samples[std::lround(share * (samples.size() - 1))];
}

double residentMegabytes(long long processId)
{
    std::ifstream memory("/proc/" + (processId ? std::to_string(processId) : "self") + "/statm");
    double allPages = 0;
    double residentPages = 0;
    memory >> allPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
