#include <map>
#include <typeindex>

#include "Engine/Assets/Fields.h"

namespace engine {
namespace {
struct Registry {
    std::map<std::string, ClassInfo, std::less<>> byName;
    std::map<std::type_index, std::string> nameByType;
};

Registry& R() {
    static Registry registry;
    return registry;
}
}  // namespace

void ClassRegistry::Add(ClassInfo info) {
    Registry& r = R();
    if (r.byName.contains(info.name)) return;  // every translation unit that sees the macro registers
    r.nameByType[std::type_index(*info.type)] = info.name;
    const std::string name = info.name;
    r.byName.emplace(name, std::move(info));
}

const ClassInfo* ClassRegistry::Find(std::string_view dottedName) {
    auto it = R().byName.find(dottedName);
    return it == R().byName.end() ? nullptr : &it->second;
}

const ClassInfo* ClassRegistry::Find(const std::type_info& type) {
    auto it = R().nameByType.find(std::type_index(type));
    return it == R().nameByType.end() ? nullptr : Find(it->second);
}

std::string DottedName(std::string_view qualified) {
    while (qualified.starts_with("::")) qualified.remove_prefix(2);
    std::string dotted;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else if (qualified[i] != ' ') {
            dotted += qualified[i];
        }
    }
    return dotted;
}

}  // namespace engine
