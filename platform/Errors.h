#pragma once
// The platform's run-time errors. They are C++ exceptions; the event dispatch
// catches whatever escapes a handler (see Dispatch.h).
#include <stdexcept>
#include <string>

namespace platform {

class RuntimeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A call on a reference that holds nothing.
class NilObjectException : public RuntimeException {
 public:
  explicit NilObjectException(const std::string& what = "NilObjectException")
      : RuntimeException(what) {}
};

class OutOfBoundsException : public RuntimeException {
 public:
  explicit OutOfBoundsException(const std::string& what = "OutOfBoundsException")
      : RuntimeException(what) {}
};

}  // namespace platform
