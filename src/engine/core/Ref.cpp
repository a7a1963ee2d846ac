/*
 * Gives each Tracked object a slot in one growing table and recycles the slot when the object
 * dies. A Ref remembers slot and generation, so it can tell its target from a later tenant of the
 * same slot.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dralm {
namespace {

struct SlotTable {
    std::vector<detail::Slot> slots{1};
    std::vector<std::uint32_t> unused;
    std::uint64_t lastId = 0;
};

SlotTable& Table() {
    static auto* table = new SlotTable;  // never freed: handles in statics outlive any destructor
    return *table;
}

constinit detail::Slot g_emptySlot;

}  // namespace

// Lets an empty Ref be tested before the first Tracked exists, even during static initialisation.
constinit detail::Slot* detail::g_slots = &g_emptySlot;

void detail::ThrowDeadRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the `*` of the pointer type.
    name.pop_back();
    throw std::logic_error("used a missing or destroyed " + name);
}

std::string Demangle(const std::string& symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : symbol;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Searches backwards from the first `<`, so `a::Box<b::Item>` becomes `Box<b::Item>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        m_slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growth may have moved the array.
        detail::g_slots = table.slots.data();
    } else {
        m_slot = table.unused.back();
        table.unused.pop_back();
    }
    table.slots[m_slot].target = this;
    m_id = ++table.lastId;
}

Tracked::~Tracked() {
    SlotTable& table = Table();
    table.slots[m_slot].target = nullptr;
    // Outdates existing handles: one made at generation 0 no longer matches once the slot holds 1,
    // even after reuse.
    ++table.slots[m_slot].generation;
    table.unused.push_back(m_slot);
}

}  // namespace dralm
