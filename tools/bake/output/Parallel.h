#pragma once

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/bake/output/Rendering.h"

namespace bake {

/// Calls `work(item, report)` for each item on all cores. What one of them throws becomes an error of the report.
template <typename Item, typename Work>
void forEachInParallel(const std::vector<Item>& items, Report& report, Work work) {
    std::atomic<std::size_t> next = 0;
    std::mutex reportMutex;
    const auto worker = [&] {
        Report own;
        for (std::size_t i = next++; i < items.size(); i = next++) {
            try {
                work(items[i], own);
            } catch (const std::exception& error) {
                own.errors.insert(error.what());
            }
        }
        const std::lock_guard lock(reportMutex);
        report.errors.merge(own.errors);
        report.warnings.merge(own.warnings);
    };
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) thread = std::jthread(worker);
}

}  // namespace bake
