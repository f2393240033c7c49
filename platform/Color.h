#pragma once
// A colour: red, green, blue channel values and a fourth (alpha) value where
// 0 means opaque. Channels are clamped to 0..255.
#include <algorithm>
#include <cstdint>

namespace platform {

struct Color {
  int r = 0, g = 0, b = 0, a = 0;

  static Color RGB(int r, int g, int b, int a = 0) {
    auto c = [](int v) { return std::clamp(v, 0, 255); };
    return Color{c(r), c(g), c(b), c(a)};
  }
  // &hRRGGBB
  static Color Hex(uint32_t rgb) {
    return Color{int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff), 0};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace platform
