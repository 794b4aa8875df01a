#include "measurement.h"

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

void report(const char* name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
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
