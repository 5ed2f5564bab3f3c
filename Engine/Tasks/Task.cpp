/*
 * Gives the task templates their access to the scheduler and logs flows that failed or had no live
 * owner.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/Core/Log.h"

namespace engine::detail {

TaskScheduler& Scheduler() { return Runtime::GetSystem<TaskScheduler>(); }

void ReportUnobserved(std::exception_ptr error) {
    try {
        // An exception_ptr cannot be inspected directly, so it is rethrown to sort it by type.
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
    } catch (const std::exception& e) {
        Log::Error(std::string("Unobserved task exception: ") + e.what());
    } catch (...) {
        Log::Error("Unobserved task exception of an unknown type");
    }
}

void ReportUnowned() { Log::Error("A task was started without a live owner; it does not run"); }

}  // namespace engine::detail
