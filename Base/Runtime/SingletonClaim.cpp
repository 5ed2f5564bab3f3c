/*
 * Logs the singleton lookup errors from plain functions, outside the templates that call them.
 */
#include "Base/Runtime/SingletonClaim.h"

#include "Engine/Core/Log.h"

namespace Quarn::Base::detail {

void LogNoInstance() { engine::Log::Error("Can't find any instance of singleton"); }

void LogSeveralInstances(const std::vector<std::string>& objectNames) {
    engine::Log::Error("There are more than one instances of singleton: ");
    // Callers keep the first instance they found, so the one logged as Instance 1 is the one in
    // use.
    for (std::size_t i = 0; i < objectNames.size(); ++i)
        engine::Log::Error("Instance " + std::to_string(i + 1) + ": " + objectNames[i]);
}

}  // namespace Quarn::Base::detail
