#pragma once
// What the sounding window's drawing sent to the screen device, read back in page inches: its
// lines with their pens, its texts with their angles, and the data symbols recognised by the lines
// around a point. Read while the plotter's units are the page (after a drawing started it).

#include "tests/support/recording_device.h"
#include "toolkit/graphics/units.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

struct TracePoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct TraceLine {
  TracePoint from;
  TracePoint to;
  int pen = 0;

  float length() const { return std::hypot(to.x - from.x, to.y - from.y); }
  bool vertical() const { return std::fabs(to.x - from.x) < 1e-4f; }
  bool horizontal() const { return std::fabs(to.y - from.y) < 1e-4f; }
};

struct TraceText {
  std::string text;
  float angle = 0.0f;
  TracePoint at;
};

enum class TraceSymbol { None, Box, Diamond, Plus, Cross, Other };

inline TracePoint pageOf(float deviceX, float deviceY) {
  TracePoint p;
  YYDeviceToUnits(deviceX, deviceY, p.x, p.y);
  return p;
}

inline std::vector<TraceLine> traceLines(const RecordingDevice& screen) {
  std::vector<TraceLine> lines;
  for (const RecordedCommand& c : screen.withOpcode(kOpLine)) {
    lines.push_back({pageOf(c.params.x[0], c.params.y[0]), pageOf(c.params.x[1], c.params.y[1]), c.curIndex});
  }
  return lines;
}

// The texts drawn, each string whole: text drawn character by character is joined again where a
// character follows the one before at its angle within two and a half character widths. Blanks
// are not drawn, so the texts hold none.
inline std::vector<TraceText> traceTexts(const RecordingDevice& screen) {
  std::vector<TraceText> texts;
  float lastX = 0.0f;
  float lastY = 0.0f;
  for (const RecordedCommand& c : screen.withOpcode(kOpText)) {
    const auto n = static_cast<std::size_t>(std::max(c.params.ix[0], 0));
    std::string characters(c.params.text.view().substr(0, n));
    characters.erase(std::remove(characters.begin(), characters.end(), ' '), characters.end());
    const float reach = 2.5f * std::max(c.params.x[1], 1.0f);
    const bool follows = !texts.empty() && texts.back().angle == c.textAngle &&
                         std::hypot(c.params.x[0] - lastX, c.params.y[0] - lastY) <= reach;
    if (follows) {
      texts.back().text += characters;
    } else {
      texts.push_back({characters, c.textAngle, pageOf(c.params.x[0], c.params.y[0])});
    }
    lastX = c.params.x[0];
    lastY = c.params.y[0];
  }
  return texts;
}

// The text drawn with these characters (blanks left out); nullptr when there is none.
inline const TraceText* findText(const std::vector<TraceText>& texts, std::string_view text) {
  std::string wanted(text);
  wanted.erase(std::remove(wanted.begin(), wanted.end(), ' '), wanted.end());
  for (const TraceText& t : texts) {
    if (t.text == wanted) return &t;
  }
  return nullptr;
}

// The lines lying within `reach` inches of the point, both ends.
inline std::vector<TraceLine> linesAround(const std::vector<TraceLine>& lines, TracePoint p, float reach) {
  std::vector<TraceLine> near;
  const auto close = [&](TracePoint q) { return std::fabs(q.x - p.x) <= reach && std::fabs(q.y - p.y) <= reach; };
  for (const TraceLine& line : lines) {
    if (close(line.from) && close(line.to) && line.length() > 1e-4f) near.push_back(line);
  }
  return near;
}

// The data symbol (half size 0.03 in) drawn at the point: a box has two horizontal and two vertical
// sides, a plus one of each, a diamond four sloping sides, a diagonal cross two sloping strokes.
inline TraceSymbol symbolAt(const std::vector<TraceLine>& lines, TracePoint p) {
  int straight = 0;
  int sloping = 0;
  for (const TraceLine& line : linesAround(lines, p, 0.031f)) {
    (line.vertical() || line.horizontal() ? straight : sloping) += 1;
  }
  if (straight == 4 && sloping == 0) return TraceSymbol::Box;
  if (straight == 2 && sloping == 0) return TraceSymbol::Plus;
  if (straight == 0 && sloping == 4) return TraceSymbol::Diamond;
  if (straight == 0 && sloping == 2) return TraceSymbol::Cross;
  return straight + sloping == 0 ? TraceSymbol::None : TraceSymbol::Other;
}

// The pen of the symbol's strokes at the point (-1 without one).
inline int symbolPen(const std::vector<TraceLine>& lines, TracePoint p) {
  const std::vector<TraceLine> near = linesAround(lines, p, 0.031f);
  return near.empty() ? -1 : near.front().pen;
}

}  // namespace orva::testing_support
