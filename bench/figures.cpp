/*
 * Reduces timing samples to order statistics and prints judged figures as a table. spreadOf sorts
 * its own copy of the samples and reads the median and quartiles from it through quantile, so
 * callers may pass them in any order. The benchmarks build most Verdict texts with format and hand
 * them to printVerdicts. No state is kept between calls.
 */
#include "figures.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <numeric>

namespace {

// Linear interpolation between the two nearest ranks.
double quantile(const std::vector<double>& sorted, double q)
{
    // Needs sorted, non-empty input, since size() - 1 would wrap at zero. For 10, 20, 30, 40 and q
    // = 0.25 the rank is 0.75, giving 10 * 0.25 + 20 * 0.75 = 17.5.
    const double rank = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<size_t>(rank);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = rank - static_cast<double>(below);
    return sorted[below] * (1 - weight) + sorted[above] * weight;
}

} // namespace

Spread spreadOf(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    return {.count = static_cast<int>(samples.size()),
            .median = quantile(samples, 0.5),
            .q1 = quantile(samples, 0.25),
            .q3 = quantile(samples, 0.75),
            .min = samples.front(),
            .max = samples.back()};
}

double mean(const std::vector<double>& samples)
{
    if (samples.empty())
        return 0;
    return std::accumulate(samples.begin(), samples.end(), 0.0) /
           static_cast<double>(samples.size());
}

void printVerdicts(const std::string& title, const std::vector<Verdict>& verdicts)
{
    std::printf("\n%s\n", title.c_str());
    std::printf("  %-64s %-32s %-16s %s\n", "figure", "measured", "target", "verdict");
    for (const Verdict& v : verdicts) {
        // A figure without a target is there to be read, not judged.
        const char* verdict = v.target.empty() ? "-" : v.met ? "met" : "NOT MET";
        std::printf("  %-64s %-32s %-16s %s\n", v.figure.c_str(), v.measured.c_str(),
                    v.target.c_str(), verdict);
    }
    std::fflush(stdout);
}

std::string format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    va_list copy;
    // Measuring uses up the argument list it is given, so it runs on a copy.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    // A negative length, vsnprintf's sign of an error, becomes an empty string.
    std::string text(static_cast<size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, args);
    va_end(args);
    return text;
}
