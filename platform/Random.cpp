/*
 * Draws come first from the scripted queue, then from the seeded generator once Seed has run, and
 * otherwise from a new generator seeded by random_device.
 */
#include "platform/Random.h"

#include <deque>
#include <random>
#include <stdexcept>

namespace platform {

namespace {
std::deque<int>& Scripted() {
  static std::deque<int> s;
  return s;
}
bool g_seeded = false;
std::mt19937_64& Seeded() {
  static std::mt19937_64 g;
  return g;
}
}  // namespace

int RandomInRange(int lo, int hi) {
  // Reversed bounds are swapped, so (6, 1) draws like (1, 6).
  if (hi < lo) std::swap(lo, hi);
  if (!Scripted().empty()) {
    int v = Scripted().front();
    Scripted().pop_front();
    // The value is already consumed when this check throws.
    if (v < lo || v > hi) throw std::logic_error("scripted random draw outside its range");
    return v;
  }
  std::uniform_int_distribution<int> dist(lo, hi);
  if (g_seeded) return dist(Seeded());
  // A fresh generator for every draw.
  std::random_device rd;
  std::mt19937 gen(rd());
  return dist(gen);
}

namespace Random {
void Script(std::vector<int> values) {
  for (int v : values) Scripted().push_back(v);
}
int ScriptLeft() { return int(Scripted().size()); }
void Seed(uint64_t seed) {
  Seeded().seed(seed);
  g_seeded = true;
}
// Reset keeps the generator's state; only a later Seed restarts its sequence.
void Reset() {
  Scripted().clear();
  g_seeded = false;
}
}  // namespace Random

}  // namespace platform
