#pragma once
// Dates: now, its year, and one text form, "YYYY-MM-DD HH:MM:SS" (whole
// seconds), used both to store and to compare.
#include <QDateTime>

#include "platform/Text.h"

namespace platform {

class Date {
 public:
  static Date Now();
  int Year() const { return dt_.date().year(); }
  Text SQLDateTime() const;
  const QDateTime& value() const { return dt_; }

  // Tests fix the time that Now returns (an invalid value lets it run again).
  static void SetFixedNow(const QDateTime& dt);

 private:
  explicit Date(QDateTime dt) : dt_(std::move(dt)) {}
  QDateTime dt_;
};

}  // namespace platform
