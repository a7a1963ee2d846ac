#include "engine/core/PerRun.h"

#include <mutex>
#include <utility>
#include <vector>

namespace dralm::detail {
namespace {

std::mutex g_mutex;  // a plain singleton may be asked for first on any thread

std::vector<std::pair<void (*)(void*), void*>>& Resets() {
    static std::vector<std::pair<void (*)(void*), void*>> resets;
    return resets;
}

}  // namespace

void AtEndOfRun(void (*reset)(void*), void* target) {
    const std::lock_guard lock(g_mutex);
    Resets().emplace_back(reset, target);
}

void EndRun() {
    while (!Resets().empty()) {
        const auto [reset, target] = Resets().back();
        Resets().pop_back();
        reset(target);
    }
}

}  // namespace dralm::detail
