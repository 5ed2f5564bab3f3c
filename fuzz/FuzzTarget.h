// The fuzz targets: each feeds any bytes to one reader of files the game takes in (its save slot, the
// designer data, scenes, fonts). A target returns for every input that the reader accepts or refuses
// the documented way; a crash, a sanitizer report or an escaping exception of any other kind is a
// fault. The fuzzer binaries and the regression test both run the targets through this table.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

using Input = std::span<const std::uint8_t>;

struct FuzzTarget {
    std::string_view name;  // also the folder of its seeds and of its regression inputs
    void (*run)(Input input);
};

// Every target, by name.
const std::vector<FuzzTarget>& FuzzTargets();
// The target of that name; throws std::invalid_argument for an unknown name.
const FuzzTarget& FindFuzzTarget(std::string_view name);

// Reports a broken property of the reader (stderr) and aborts, which the fuzzer counts as a crash.
[[noreturn]] void Fault(const std::string& what);

void RunSaveFile(Input input);
void RunAsset(Input input);
void RunScene(Input input);
void RunFont(Input input);

}  // namespace fuzzing
