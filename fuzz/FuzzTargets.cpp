/*
 * Finds a target by exact name in one table, which is built on first use and lives until the
 * process ends, so references to its entries stay valid. A broken property ends the process after
 * its message.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fuzzing {

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"save_file", RunSaveFile},
        {"asset", RunAsset},
        {"scene", RunScene},
        {"font", RunFont},
    };
    return targets;
}

const FuzzTarget& FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets())
        if (target.name == name) return target;
    throw std::invalid_argument("no fuzz target named " + std::string(name));
}

void Fault(const std::string& what) {
    std::fprintf(stderr, "fault: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzzing
