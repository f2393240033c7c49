/*
 * Records every message text, then shows it in a modal plain-text box with one OK button, only
 * when interactive and a widget application exists; tests read the record through
 * MessageBoxes::Shown.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {
bool g_interactive = true;
std::vector<Text>& ShownList() {
  static std::vector<Text> shown;
  return shown;
}
}  // namespace

void MsgBox(const Text& text) {
  ShownList().push_back(text);
  // A QCoreApplication without widgets cannot show a box.
  if (!g_interactive || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QMessageBox box;
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

namespace MessageBoxes {
void SetInteractive(bool interactive) { g_interactive = interactive; }
const std::vector<Text>& Shown() { return ShownList(); }
void Clear() { ShownList().clear(); }
}  // namespace MessageBoxes

}  // namespace platform
