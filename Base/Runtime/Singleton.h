// Base of every manager component: one instance per class T for the whole run. The first instance
// that wakes (or that a lookup finds) is kept and survives scene loads; a later one destroys its own
// object when it wakes. Subclasses start up in OnAwake, which runs once, on the kept instance only.
#pragma once
#include <type_traits>
#include <string>
#include <vector>

#include "Base/Runtime/SingletonClaim.h"
#include "Engine/Core/Component.h"

namespace Quarn::Base {

template <class T>
class Singleton : public engine::Component {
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
    virtual void OnAwake() {}

    void Created() final {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "T must derive from Singleton<T>");
        if (detail::SingletonClaim<T>::ClaimOnWake(static_cast<T*>(this))) OnAwake();
    }
};

}  // namespace Quarn::Base
