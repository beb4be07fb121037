#pragma once

#include <string>
#include <vector>

// How a set of samples spreads: its median, quartiles and extremes.
struct Spread {
    int count = 0;
    double median = 0;
    double q1 = 0;
    double q3 = 0;
    double min = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> samples);
double mean(const std::vector<double>& samples);

// A figure set beside its target, printed as one line of the closing table of a benchmark; a
// figure with an empty target is only reported.
struct Verdict {
    std::string figure;
    std::string measured;
    std::string target;
    bool met = false;
};

void printVerdicts(const std::string& title, const std::vector<Verdict>& verdicts);

// printf-style formatting into a std::string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
