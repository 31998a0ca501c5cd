#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace dz::bench {

// Order statistics of a sample; all zero for an empty one.
struct Summary {
    size_t n = 0;
    double min = 0, median = 0, p99 = 0, max = 0, mean = 0;
};

// Nearest-rank percentiles: p99 of 1000 values is the 990th smallest.
inline Summary summarize(std::vector<double> v) {
    Summary s;
    s.n = v.size();
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    auto rank = [&](double p) {
        const size_t r = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())));
        return v[std::clamp<size_t>(r, 1, v.size()) - 1];
    };
    s.min = v.front();
    s.max = v.back();
    s.median = rank(0.5);
    s.p99 = rank(0.99);
    double sum = 0;
    for (double x : v) sum += x;
    s.mean = sum / static_cast<double>(v.size());
    return s;
}

// Largest less smallest; 0 for an empty sample.
inline double spread(const std::vector<double>& v) {
    if (v.empty()) return 0;
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    return *high - *low;
}

// One "key value" line of a bench program, as dz-bench reads them back.
inline void printValue(const std::string& key, double value) {
    std::printf("%s %.6g\n", key.c_str(), value);
}

}  // namespace dz::bench
