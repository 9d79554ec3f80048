/*
 * Forks copies of the process that take indexes from one atomic counter in shared memory and write
 * each result to the slot of its index. The calling process works alongside them, then waits for
 * the copies and moves the slots into the caller's buffer.
 */
#include "commands/Parallel.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/core/Error.h"
#include "engine/scene/Engine.h"

namespace vexa::bench {
namespace {

// Leaves through `_exit`, so the exit handlers and unflushed output inherited from the parent do
// not run or print twice. Faults that the engine recorded fail the copy just as an exception does.
[[noreturn]] void runCopy(const std::function<void()>& takeWork) {
    // Otherwise a copy would work on after its parent was killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::vector<std::string> faults;
    try {
        takeWork();
        faults = engine().faults();
    } catch (const std::exception& error) {
        faults.emplace_back(error.what());
    }
    for (const std::string& fault : faults) std::fprintf(stderr, "vexa-bench: %s\n", fault.c_str());
    _exit(faults.empty() ? 0 : 1);
}

}  // namespace

void shareWork(int jobs, std::size_t count, std::size_t size, void* results,
               const std::function<void(std::size_t, void*)>& work) {
    using Counter = std::atomic<std::size_t>;
    const std::size_t length = sizeof(Counter) + count * size;
    void* memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Error("no memory for the results");
    const std::shared_ptr<void> mapping(memory, [length](void* start) { munmap(start, length); });
    Counter& next = *new (memory) Counter(0);
    // The slots follow the counter: with a counter of 8 bytes and results of 40, result 2 starts
    // at byte 88.
    std::byte* slots = static_cast<std::byte*>(memory) + sizeof(Counter);
    const auto takeWork = [&] {
        // The atomic increment gives each index to one process only, so a quick one simply takes
        // more of them.
        for (std::size_t i = next++; i < count; i = next++) work(i, slots + i * size);
    };

    std::vector<pid_t> copies;
    for (int job = 1; job < jobs; ++job) {
        const pid_t copy = fork();
        if (copy == 0) runCopy(takeWork);
        if (copy > 0) copies.push_back(copy);  // Without it the others do more.
    }
    takeWork();
    bool allDone = true;
    for (const pid_t copy : copies) {
        int status = 0;
        // `&=` does not short-circuit, so the remaining copies are still waited for after one has
        // failed. A status of 0 means a normal exit with code 0.
        allDone &= waitpid(copy, &status, 0) == copy && status == 0;
    }
    if (!allDone) throw Error("a job failed");
    // An empty vector may hand over a null pointer, which memcpy must not get even for no bytes.
    if (count > 0) std::memcpy(results, slots, count * size);
}

}  // namespace vexa::bench
