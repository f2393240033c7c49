#pragma once
// A message box showing one text. In the program it waits for the user; in
// tests it only records the text.
#include <vector>

#include "platform/Text.h"

namespace platform {

void MsgBox(const Text& text);

namespace MessageBoxes {
void SetInteractive(bool interactive);
const std::vector<Text>& Shown();
void Clear();
}  // namespace MessageBoxes

}  // namespace platform
