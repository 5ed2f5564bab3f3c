// Base of every manager component: one instance per class T for the whole run. The first instance
// that wakes (or that a lookup finds) is kept and survives scene loads; a later one destroys its own
// object when it wakes. Subclasses start up in OnAwake, which runs once, on the kept instance only.
#pragma once
#include <string>
#include <vector>

#include "Base/Runtime/SingletonClaim.h"

namespace Quarn::Base {

template <class T>
class Singleton : public detail::ClaimingComponent<T> {
public:
    // The kept instance; when none is kept, looks one up (logging an error when there is none).
    static T* Instance() {
        using Claim = detail::SingletonClaim<T>;
        if (T* kept = Claim::Recorded()) return kept;
        const std::vector<T*> found = Claim::FindAll();
        if (found.empty()) {
            detail::LogNoInstance();
            return nullptr;
        }
        if (found.size() > 1) {
            std::vector<std::string> names;
            for (T* instance : found) names.push_back(instance->gameObject().name());
            detail::LogSeveralInstances(names);
        }
        Claim::Record(found.front(), true);
        return found.front();
    }

protected:
    Singleton() = default;
};

}  // namespace Quarn::Base
