#pragma once
// Event dispatch: every handler the platform calls runs inside Guard, which
// catches an error that escapes the handler, reports it once on standard error
// (the unhandled-error routine) and lets the event loop go on.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Runs fn; an exception that escapes it is reported and swallowed.
// Returns false when fn raised.
bool Guard(const std::function<void()>& fn, const char* where = nullptr);

// What the unhandled-error routine has reported in this run (tests read it).
const std::vector<std::string>& UnhandledErrors();
void ClearUnhandledErrors();

}  // namespace platform
