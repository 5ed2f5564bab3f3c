/*
 * Keeps the classes that data can name, found by dotted name when loading or by C++ type.
 */
#include <stdexcept>

#include "Engine/Assets/Fields.h"

namespace engine {

ClassRegistry& ClassRegistry::Global() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::Add(ClassInfo info) {
    if (const ClassInfo* known = Find(info.name)) {
        // The same class under the same name is accepted silently, so a repeated registration is
        // harmless.
        if (*known->type == *info.type) return;
        throw std::logic_error("two classes are named '" + info.name + "'");
    }
    const std::string name = info.name;
    const ClassInfo& added = byName_.emplace(name, std::move(info)).first->second;
    byType_[std::type_index(*added.type)] = &added;
}

const ClassInfo* ClassRegistry::Find(std::string_view dottedName) const {
    auto it = byName_.find(dottedName);
    return it == byName_.end() ? nullptr : &it->second;
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

// Drops spaces and anonymous namespaces and turns each "::" into a dot, except at the start:
// "engine::(anonymous namespace)::Mine" gives "engine.Mine", and "::engine::Canvas" gives
// "engine.Canvas".
std::string DottedName(std::string_view qualified) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    std::string dotted;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.compare(i, kAnonymous.size(), kAnonymous) == 0) {
            // One less than the length, since the loop's own increment takes the last character.
            i += kAnonymous.size() - 1;
        } else if (qualified.compare(i, 2, "::") == 0) {
            if (!dotted.empty()) dotted += '.';
            ++i;
        } else if (qualified[i] != ' ') {
            dotted += qualified[i];
        }
    }
    return dotted;
}

}  // namespace engine
