/*
 * Runs handlers under Guard: an escaping exception becomes one line, printed to standard error and
 * kept in a function-local list that UnhandledErrors reads and ClearUnhandledErrors empties.
 */
#include "platform/Dispatch.h"

#include <cstdio>
#include <exception>

namespace platform {

namespace {
std::vector<std::string>& Errors() {
  static std::vector<std::string> errors;
  return errors;
}
}  // namespace

bool Guard(const std::function<void()>& fn, const char* where) {
  std::string what;
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    // A thrown value not derived from std::exception has no message, so the report uses a fixed
    // text.
    what = "unknown error";
  }
  std::string line = "Lexidash: unhandled error";
  if (where) line += std::string(" in ") + where;
  line += ": " + what;
  std::fprintf(stderr, "%s\n", line.c_str());
  Errors().push_back(line);
  return false;
}

const std::vector<std::string>& UnhandledErrors() { return Errors(); }
void ClearUnhandledErrors() { Errors().clear(); }

}  // namespace platform
