// Registers the value asset and listener classes with the engine's class registry.
#include "Base/Runtime/Values/ValueListeners.h"
#include "Base/Runtime/Values/Values.h"
