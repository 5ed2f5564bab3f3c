// The persistent runner of routine components: it holds one component of each routine class on its
// own object and starts them on request. Reached through QuarnRoutineRunner::Instance().
#pragma once
#include <functional>
#include <utility>

#include "Base/Runtime/Routines/QuarnRoutine.h"
#include "Base/Runtime/Singleton.h"
#include "Engine/Assets/FieldList.h"

namespace Quarn::Base::Runtime::Routines {

class QuarnRoutineRunner : public Quarn::Base::Singleton<QuarnRoutineRunner> {
public:
    static void Fields(engine::FieldList<QuarnRoutineRunner>&);

    // Executes the runner's T component (added on first use) with `data` and `callback`.
    template <class T, class TD>
    T* StartRoutine(TD data, std::function<void()> callback = {}) {
        static_assert(std::is_base_of_v<QuarnRoutine<TD>, T>, "T must be a QuarnRoutine<TD>");
        T* routine = gameObject().GetComponent<T>();
        if (!routine) routine = gameObject().AddComponent<T>();
        routine->Execute(std::move(data), std::move(callback));
        return routine;
    }
};

}  // namespace Quarn::Base::Runtime::Routines
