// A singleton base that creates its instance when none exists: the first read with no instance in the
// scenes makes an object named after the class, which survives scene loads. Otherwise as Singleton.
#pragma once
#include <type_traits>
#include "Base/Runtime/SingletonClaim.h"
#include "Base/Runtime/TypeNames.h"
#include "Engine/Core/Component.h"

namespace Quarn::Base {

template <class T>
class LazySingleton : public engine::Component {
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
    virtual void OnAwake() {}

    void Created() final {
        static_assert(std::is_base_of_v<LazySingleton<T>, T>, "T must derive from LazySingleton<T>");
        if (detail::SingletonClaim<T>::ClaimOnWake(static_cast<T*>(this))) OnAwake();
    }
};

}  // namespace Quarn::Base
