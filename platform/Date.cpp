#include "platform/Date.h"

namespace platform {

namespace {
QDateTime& Fixed() {
  static QDateTime fixed;
  return fixed;
}
}  // namespace

Date Date::Now() {
  QDateTime now = Fixed().isValid() ? Fixed() : QDateTime::currentDateTime();
  // Whole seconds: the stored text and the compared text are the same.
  QTime t = now.time();
  now.setTime(QTime(t.hour(), t.minute(), t.second()));
  return Date(now);
}

Text Date::SQLDateTime() const { return dt_.toString("yyyy-MM-dd HH:mm:ss"); }

void Date::SetFixedNow(const QDateTime& dt) { Fixed() = dt; }

}  // namespace platform
