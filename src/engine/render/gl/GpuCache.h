#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace dralm {

/// Keeps the graphics card's copy of each mesh or texture, so that those need no context
/// themselves.
template <class Copy> class GpuCache {
public:
    /// `make` gives a unique_ptr to a new copy when there is none of that version.
    template <class Make> Copy& Get(const Tracked& source, int version, Make make) {
        Entry& entry = m_entries[source.Id()];
        if (!entry.copy || entry.version != version) {
            entry = {&source, version, make()};
        }
        return *entry.copy;
    }

    /// Frees the copies of what is gone.
    void Sweep() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second.source; });
    }

private:
    struct Entry {
        Ref<const Tracked> source;
        int version = 0;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<std::uint64_t, Entry> m_entries;
};

}  // namespace dralm
