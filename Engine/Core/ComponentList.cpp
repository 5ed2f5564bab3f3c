/*
 * Removal blanks an entry instead of erasing it, so the indices used by a running walk stay valid;
 * CloseHoles later compacts the list and rewrites the stored places.
 */
#include "Engine/Core/ComponentList.h"

#include <algorithm>

namespace engine::detail {

void ComponentList::Add(Component& component, int* place) {
    if (place) *place = static_cast<int>(entries_.size());
    entries_.push_back({&component, place});
}

void ComponentList::Remove(int& place) {
    // A place of -1 means not listed, so removing twice does nothing.
    if (place >= 0) Vacate(static_cast<std::size_t>(place));
}

void ComponentList::Remove(const Component& component) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.component == &component; });
    if (found != entries_.end()) Vacate(static_cast<std::size_t>(found - entries_.begin()));
}

ComponentList::Walk::~Walk() {
    // Walks nest, so an inner one that ends leaves the holes to the outer.
    if (--list_.walking_ == 0) list_.CloseHoles();
}

void ComponentList::Vacate(std::size_t index) {
    Entry& e = entries_[index];
    if (e.place) *e.place = -1;
    e = {nullptr, nullptr};
    // With 5 entries and no walk running, the third removal closes the holes, since 3 * 2 > 5.
    ++holes_;
    // Outside walks, close them once they are half the list: removal stays cheap on average.
    if (walking_ == 0 && holes_ * 2 > entries_.size()) CloseHoles();
}

void ComponentList::CloseHoles() {
    if (holes_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.component; });
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (int* place = entries_[i].place) *place = static_cast<int>(i);
    holes_ = 0;
}

}  // namespace engine::detail
