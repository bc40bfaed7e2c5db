#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace orbisk {

// Calls work(i) for every i in 0 … count − 1, spread over the machine's cores (at most four
// threads): for work on independent seasons that a view waits for. A failing call is reported
// as a loop would report it: the exception of the lowest i that threw is rethrown, after every
// thread has stopped.
template <typename Work> void ForEachInParallel(std::size_t count, const Work &work)
{
    const std::size_t threads =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 4, count});
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::mutex failure;
    std::size_t failedAt = count;
    std::exception_ptr error;
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failure);
                if (i < failedAt) {
                    failedAt = i;
                    error = std::current_exception();
                }
            }
        }
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.push_back(std::async(std::launch::async, run));
    run();
    for (std::future<void> &helper : helpers)
        helper.get();
    if (error)
        std::rethrow_exception(error);
}

} // namespace orbisk
