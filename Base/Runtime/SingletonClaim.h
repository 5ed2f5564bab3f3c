// The claim that both singleton bases share: which instance of a class T is kept, the lookup that
// finds one in the loaded scenes, and the wake that keeps the first instance and ends a duplicate. Kept in static storage per T; a destroyed instance reads as
// none, so a runtime reset needs no hook of its own.
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"

namespace Quarn::Base::detail {

void LogNoInstance();
void LogSeveralInstances(const std::vector<std::string>& objectNames);

template <class T>
class SingletonClaim {
public:
    static T* Recorded() { return Slot().Get(); }

    static void Record(T* instance, bool survivesSceneLoads) {
        Slot() = engine::Ref<T>(instance);
        if (survivesSceneLoads) instance->gameObject().MarkSurvivesSceneLoads();
    }

    // Every T on the active objects of the loaded scenes, in the engine's order.
    static std::vector<T*> FindAll() { return engine::SceneManager::FindObjectsOfType<T>(); }

    // The wake of an instance: true when it is the kept one; a duplicate destroys its whole object.
    static bool ClaimOnWake(T* self) {
        if (!Recorded()) Record(self, true);
        if (Recorded() == self) return true;
        engine::Destroy(&self->gameObject());
        return false;
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        return instance;
    }
};

// The wake shared by both bases: the kept instance runs OnAwake, a duplicate destroys its object.
template <class T>
class ClaimingComponent : public engine::Component {
protected:
    ClaimingComponent() = default;
    virtual void OnAwake() {}

    void Created() final {
        static_assert(std::is_base_of_v<ClaimingComponent<T>, T>, "T must derive from its singleton base");
        if (SingletonClaim<T>::ClaimOnWake(static_cast<T*>(this))) OnAwake();
    }
};

}  // namespace Quarn::Base::detail
