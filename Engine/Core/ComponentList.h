// Engine-internal: an ordered list of components that may change while it is walked, what the frame
// loop's hook lists and the lists of enabled components are made of. A component removed during a
// walk leaves a hole that the walk skips; one added during a walk waits for the next walk; holes
// close once no walk is running.
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Component;

namespace detail {

class ComponentList {
public:
    // Appends `component`. With `place`, the list keeps *place equal to its index (-1 once it has
    // left), so that removing it needs no search.
    void Add(Component& component, int* place = nullptr);
    void Remove(int& place);
    void Remove(const Component& component);
    std::size_t Count() const { return entries_.size() - holes_; }

    // Calls `visit` on each component listed when the walk began that is still listed.
    template <class Visit>
    void ForEach(const Visit& visit) {
        const Walk walk(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Component* c = entries_[i].component) visit(*c);
    }

private:
    struct Entry {
        Component* component;  // nullptr: a hole
        int* place;
    };
    // Holes close when the outermost walk ends, also when a visit throws.
    class Walk {
    public:
        explicit Walk(ComponentList& list) : list_(list) { ++list_.walking_; }
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        ComponentList& list_;
    };

    void Vacate(std::size_t index);
    void CloseHoles();

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace detail
}  // namespace engine
