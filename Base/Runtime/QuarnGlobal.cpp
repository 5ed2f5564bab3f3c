#include "Base/Runtime/QuarnGlobal.h"

#include <algorithm>
#include <vector>

#include "Base/Runtime/SingletonClaim.h"

namespace Quarn::Base {
namespace {

// The loaded assets of the class, in load order (assets are unloaded, and leave, on a reset).
std::vector<QuarnGlobal*>& LoadedGlobals() {
    static std::vector<QuarnGlobal*> loaded;
    return loaded;
}

engine::Ref<QuarnGlobal>& Recorded() {
    static engine::Ref<QuarnGlobal> recorded;
    return recorded;
}

}  // namespace

QuarnGlobal::QuarnGlobal() = default;
QuarnGlobal::~QuarnGlobal() { std::erase(LoadedGlobals(), this); }

void QuarnGlobal::Loaded() {
    LoadedGlobals().push_back(this);
    if (!Recorded()) Recorded() = this;
}

QuarnGlobal* QuarnGlobal::Instance() {
    if (QuarnGlobal* recorded = Recorded().Get()) return recorded;
    const std::vector<QuarnGlobal*>& found = LoadedGlobals();
    if (found.empty()) {
        detail::LogNoInstance();
        return nullptr;
    }
    if (found.size() > 1) {
        std::vector<std::string> names;
        for (const QuarnGlobal* asset : found) names.push_back(asset->path());
        detail::LogSeveralInstances(names);
    }
    // Assets belong to no scene, so surviving scene loads asks nothing more of them.
    Recorded() = found.front();
    return found.front();
}

}  // namespace Quarn::Base
