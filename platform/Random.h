#pragma once
// Random integers in an inclusive range, each from a fresh generator.
// Tests can seed the draws or script them.
#include <cstdint>
#include <vector>

namespace platform {

int RandomInRange(int lo, int hi);

namespace Random {
// The next draws return these values in order (each must lie in the range
// asked); once they are used up, draws are random again.
void Script(std::vector<int> values);
// How many scripted values are still waiting.
int ScriptLeft();
// Makes the draws repeatable.
void Seed(uint64_t seed);
void Reset();
}  // namespace Random

}  // namespace platform
