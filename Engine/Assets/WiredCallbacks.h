// The designer-wired callbacks of a built template tree, by event: the object and the method name
// each one was bound to. A copy of the tree binds its events afresh from these, so a callback that
// takes fewer arguments than its event (wrapped when bound) reaches the copy like any other.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

class WiredCallbacks {
public:
    struct Wire {
        const SceneObject* target;
        std::string method;
    };

    void Add(const void* event, const SceneObject& target, std::string method) {
        wires_[event].push_back({&target, std::move(method)});
    }
    // The wires of `event` in the order bound; nullptr when it has none.
    const std::vector<Wire>* Find(const void* event) const {
        const auto it = wires_.find(event);
        return it == wires_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<const void*, std::vector<Wire>> wires_;
};

}  // namespace engine
