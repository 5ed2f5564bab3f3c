// A singleton base that creates its instance when none exists: the first read with no instance in the
// scenes makes an object named after the class, which survives scene loads. Otherwise as Singleton.
#pragma once
#include "Base/Runtime/SingletonClaim.h"
#include "Base/Runtime/TypeNames.h"

namespace Quarn::Base {

template <class T>
class LazySingleton : public detail::ClaimingComponent<T> {
public:
    // Never nullptr.
    static T* Instance() {
        using Claim = detail::SingletonClaim<T>;
        if (T* kept = Claim::Recorded()) return kept;
        const std::vector<T*> found = Claim::FindAll();
        if (!found.empty()) {
            Claim::Record(found.front(), false);
            return found.front();
        }
        engine::SceneObject* object = engine::SceneObject::Create(SimpleClassName(typeid(T)));
        T* created = object->AddComponent<T>();  // wakes at once and claims itself
        Claim::Record(created, true);
        return created;
    }

protected:
    LazySingleton() = default;
};

}  // namespace Quarn::Base
