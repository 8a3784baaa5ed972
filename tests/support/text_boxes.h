#pragma once
// A screen device that passes every request on to the screen and keeps the boxes of the texts
// (device units) and the unturned texts themselves, so that the comparison of a reader's picture
// with the screen's can leave the texts out (fonts differ).

#include "tests/support/vector_readers.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orva::testing_support {

// The screen device, passing every request on and keeping the texts' boxes (device units).
class TextBoxes final : public GraphicsDevice {
 public:
  explicit TextBoxes(GraphicsDevice* screen) : screen_(screen) {}
  void execute(int opcode) override {
    if (opcode == kOpText) {
      const DeviceParams& p = deviceParams();
      const GraphicsState& s = graphicsState();
      const float reach = std::hypot(s.textUp[0], s.textUp[1]);
      Box box{std::min(p.x[0], p.x[3]) - reach, std::min(p.y[0], p.y[3]) - reach, std::max(p.x[0], p.x[3]) + reach,
              std::max(p.y[0], p.y[3]) + reach, s.textUp[0], s.textUp[1]};
      // Justified texts start left of their reference point by up to their length.
      const float length = std::hypot(p.x[3] - p.x[0], p.y[3] - p.y[0]);
      box.x0 -= length;
      box.x1 += length;
      boxes.push_back(box);
      if (s.totalAngle == 0.0f) texts.push_back(p.text.str().substr(0, static_cast<std::size_t>(std::max(p.ix[0], 0))));
    }
    if (screen_ != nullptr) screen_->execute(opcode);
  }

  struct Box {
    float x0, y0, x1, y1;
    float upX, upY;  // the text's up vector, one character cell high
  };
  // The boxes as pixel boxes of a surface of the height given, rows from the top; each reaching
  // hang character cells further below its text (for a reader that hangs texts from their point).
  std::vector<PixelBox> masks(int height, float hang = 0.0f) const {
    std::vector<PixelBox> result;
    for (const Box& b : boxes) {
      const float x0 = std::min(b.x0, b.x0 - hang * b.upX), x1 = std::max(b.x1, b.x1 - hang * b.upX);
      const float y0 = std::min(b.y0, b.y0 - hang * b.upY), y1 = std::max(b.y1, b.y1 - hang * b.upY);
      result.push_back({static_cast<int>(std::floor(x0)), height - 1 - static_cast<int>(std::ceil(y1)),
                        static_cast<int>(std::ceil(x1)), height - 1 - static_cast<int>(std::floor(y0))});
    }
    return result;
  }

  std::vector<Box> boxes;
  std::vector<std::string> texts;  // the unturned ones (a turned text's letters come one a line)

 private:
  GraphicsDevice* screen_;
};

}  // namespace orva::testing_support
