// The fuzzer's entry point for the target named by KOLVANE_FUZZ_TARGET (one binary per target).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::FuzzTarget& target = fuzzing::FindFuzzTarget(KOLVANE_FUZZ_TARGET);
    target.run({data, size});
    return 0;
}
