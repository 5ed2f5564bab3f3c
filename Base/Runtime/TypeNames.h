// Readable names of classes for logs and error texts.
#pragma once
#include <string>
#include <typeinfo>

namespace Quarn::Base {

// The dotted name a class is known by in data ("Quarn.Base.GameMode"): the registered one, else the
// dotted form of its C++ name.
std::string ClassName(const std::type_info& type);
// The qualified name as written in code ("Quarn::Base::GameMode").
std::string QualifiedClassName(const std::type_info& type);
// The name without its namespace ("GameMode").
std::string SimpleClassName(const std::type_info& type);

}  // namespace Quarn::Base
