#pragma once
// The order in which the exit sequence released the module-level state
// (tests read it).
#include <string>
#include <vector>

namespace ExitJournal {
void Record(const std::string& step);
const std::vector<std::string>& Steps();
void Clear();
}  // namespace ExitJournal
