#include "Base/Runtime/Routines/QuarnRoutineRunner.h"

ENGINE_COMPONENT(Quarn::Base::Runtime::Routines::QuarnRoutineRunner)
