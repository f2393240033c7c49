/*
 * Keeps, in call order, the step names that Record appends; Steps reads them and Clear empties
 * them.
 */
#include "app/ExitJournal.h"

namespace ExitJournal {
namespace {
std::vector<std::string>& All() {
  static std::vector<std::string> steps;
  return steps;
}
}  // namespace
void Record(const std::string& step) { All().push_back(step); }
const std::vector<std::string>& Steps() { return All(); }
void Clear() { All().clear(); }
}  // namespace ExitJournal
