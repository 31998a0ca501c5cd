#pragma once

#include <algorithm>
#include <cmath>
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

}  // namespace dz::bench
