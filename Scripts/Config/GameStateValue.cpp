// Compiles the class into the library, so that its registration with the asset loader runs.
#include "Scripts/Config/GameStateValue.h"
