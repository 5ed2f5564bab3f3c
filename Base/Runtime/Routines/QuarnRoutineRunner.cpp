/*
 * Registers no fields, so the runner takes no settings from data.
 */
#include "Base/Runtime/Routines/QuarnRoutineRunner.h"

namespace Quarn::Base::Runtime::Routines {

void QuarnRoutineRunner::Fields(engine::FieldList<QuarnRoutineRunner>&) {}

}  // namespace Quarn::Base::Runtime::Routines
