// Shares independent pieces of work among processes. The engine is one to a process, so threads would not do.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace vexa::bench {

/// Calls `work(i, result)` for each of `count` results of `size` bytes, in this process and `jobs - 1` copies of it.
/// Throws if a copy fails.
void shareWork(int jobs, std::size_t count, std::size_t size, void* results,
               const std::function<void(std::size_t, void*)>& work);

/// `work(0)` to `work(count - 1)`, in that order whatever the number of jobs.
template <class Work, class Result = std::invoke_result_t<Work, std::size_t>>
std::vector<Result> inParallel(int jobs, std::size_t count, Work work) {
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(count);
    shareWork(jobs, count, sizeof(Result), results.data(), [&](std::size_t i, void* slot) {
        const Result result = work(i);
        std::memcpy(slot, &result, sizeof result);
    });
    return results;
}

}  // namespace vexa::bench
