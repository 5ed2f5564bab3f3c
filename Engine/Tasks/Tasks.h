// Everything a game flow needs: tasks, waits (delays, conditions, frames, tweens), completion
// sources and cancellation. Include this rather than the single headers.
#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
