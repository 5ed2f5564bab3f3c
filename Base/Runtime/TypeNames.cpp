/*
 * Turns a std::type_info into readable text. The demangled C++ name is the common source: one form
 * returns it whole, one uses it only when the registry has no entry, and one cuts it down to its
 * last part.
 */
#include "Base/Runtime/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/Assets/Fields.h"

namespace Quarn::Base {

std::string QualifiedClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ClassName(const std::type_info& type) {
    const engine::ClassInfo* registered = engine::ClassRegistry::Global().Find(type);
    return registered ? registered->name : engine::DottedName(QualifiedClassName(type));
}

std::string SimpleClassName(const std::type_info& type) {
    std::string name = QualifiedClassName(type);
    // Template arguments may hold "::" themselves: cut them off before looking for the namespace.
    if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // "A::B<C::D>" has become "A::B" by now, so the last "::" leaves "B".
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace Quarn::Base
