/*
 * Runs a node's actions in two phases: `sweep` drops the stopped entries and fixes how many
 * `advance` may touch, so whatever is added during `advance` waits for the next sweep.
 */
#include "engine/agenda.h"

#include <algorithm>
#include <utility>

namespace engine {

void Agenda::add(Action action, std::string_view name) {
    // Each entry has its own allocation, so the reference that `advance` holds stays valid when a
    // callback adds entries and the vector grows.
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(action), std::string{name}}));
}

void Agenda::stop(std::string_view name) {
    for (const auto& entry : entries_) {
        entry->stopped |= entry->name == name;
    }
}

void Agenda::stopAll() {
    for (const auto& entry : entries_) {
        entry->stopped = true;
    }
}

bool Agenda::idle() const {
    // True of an empty agenda; an entry not yet admitted already counts as busy.
    return std::all_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->stopped; });
}

bool Agenda::sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry->stopped; });
    admitted_ = entries_.size();
    return admitted_ != 0;
}

void Agenda::advance(Node& node, Seconds time) {
    // Actions that were handed over together start from the same state.
    for (std::size_t i = 0; i < admitted_; ++i) {
        if (!std::exchange(entries_[i]->begun, true)) {
            entries_[i]->action->begin(node);
        }
    }
    for (std::size_t i = 0; i < admitted_; ++i) { // by index, since callbacks add entries
        Entry& entry = *entries_[i];
        if (!entry.stopped && entry.action->advance({node, entry.stopped}, time)) {
            entry.stopped = true;
        }
    }
}

} // namespace engine
