// The HP-GL/2 driver's labels: character size, font definition, label origin and, on the
// LaserJet III, the accented characters turned into its Roman-8 codes.

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/hpgl2_out.h"
#include "toolkit/hardcopy/hpgl2_state.h"
#include "toolkit/hardcopy/hpgl_common.h"
#include "toolkit/hardcopy/hpgl_out.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace orva {

namespace {

// Character size factors by kind (TextQuality 0, 1, 2).
constexpr std::array<float, 3> kHpgl2WidthFactors = {1.0f, 0.932f, 1.06f};
constexpr std::array<float, 3> kHpgl2HeightFactors = {1.0f, 1.211f, 1.211f};
// Indexed by the justification 0, 1 or 2: the label stands to the right of the pen, centred on it,
// or to the left of it.
constexpr std::array<const char*, 3> kLabelOrigins = {"1", "4", "7"};
constexpr int kSymbolFamily = 4;
constexpr unsigned char kFirstConverted = 161;

// Codes 161..255 on the LaserJet III.
constexpr std::array<unsigned char, 95> kLaserJet3Codes = {
    184, 191, 175, 186, 188, 124, 189, 171, 99,  249, 251, 32,  246, 82,  176, 179,  // 161-176
    254, 50,  51,  168, 243, 244, 242, 44,  49,  250, 253, 247, 248, 245, 185, 161,  // 177-192
    224, 162, 225, 216, 208, 211, 180, 163, 220, 164, 165, 230, 229, 166, 167, 227,  // 193-208
    182, 232, 231, 223, 233, 218, 120, 210, 173, 237, 174, 219, 177, 240, 222, 200,  // 209-224
    196, 192, 226, 204, 212, 215, 181, 201, 197, 193, 205, 217, 213, 209, 221, 228,  // 225-240
    183, 202, 198, 194, 234, 206, 32,  214, 203, 199, 195, 207, 178, 241, 239,       // 241-255
};

// The font definition's text after its kind 2 (spacing, stroke weight, typeface, symbol set).
std::string fontText(int family, bool bold) {
  // Bold changes just the stroke weight, to 5 in family 1 and to 3 in families 2 to 4. Another
  // family gives an empty text, so writeFont then sends the definition with its kind alone.
  switch (family) {
    case 1: return std::string("0 6 ") + (bold ? "5" : "0");
    case 2: return std::string("1 6 ") + (bold ? "3" : "0") + " 7 4148";
    case 3: return std::string("1 6 ") + (bold ? "3" : "0") + " 7 4101";
    case 4: return std::string("1 6 ") + (bold ? "3" : "0") + " 7 4101 1 173";
    default: return "";
  }
}

void writeFont(int family, int style, int kind) {
  Hpgl2State& st = hpgl2State();
  // The three values together are the key of the last definition sent. A new kind alone sends the
  // definition again, although its text depends on family and style.
  if (family == st.lastFamily && style == st.lastStyle && kind == st.lastKind) return;
  // Bit 2 of the style is the slant and bit 1 the bold weight. Style 3 in family 2 with font
  // letter S gives "SL.2;SD 2 1 6 3 7 4148".
  YYHpglCommand(std::string((style & 2) != 0 ? "SL.2" : "SL0.") + ";" + st.printer.fontLetter + "D 2 " +
                fontText(family, (style & 1) != 0));
  st.lastFamily = family;
  st.lastStyle = style;
  st.lastKind = kind;
}

}  // namespace

void hpgl2Text() {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  Hpgl2State& st = hpgl2State();
  h.PageDirty = true;
  const int kind = std::clamp(s.textQuality, 0, 2);
  const auto k = static_cast<std::size_t>(kind);
  if (st.sizePending) {
    // This test must come before writeFont, which stores the new kind in lastKind; after it the
    // kinds would be equal and the record would be lost.
    if (kind != st.lastKind) hpgl2Record({"10", hpglField(kind, 1)});
    hpglCharacterSize(st.printer.widthFactor, kHpgl2WidthFactors[k], kHpgl2HeightFactors[k]);
    st.sizePending = false;
  }
  writeFont(s.fontFamily, s.textStyle, kind);
  // The requested length is limited to the text at hand, and a negative one gives an empty label.
  const auto n = static_cast<std::size_t>(std::clamp(p.ix[0], 0, static_cast<int>(p.text.view().size())));
  std::string text(p.text.view().substr(0, n));
  // With kind 1 or 2 the symbol family keeps its codes, since they select symbols and not accented
  // letters. Otherwise code 161 becomes the first table entry, 184, and codes below 161 stay as
  // they are.
  if (st.type == kHpgl2LaserJet3 && (kind == 0 || s.fontFamily != kSymbolFamily)) {
    for (char& c : text) {
      const auto code = static_cast<unsigned char>(c);
      if (code >= kFirstConverted) c = static_cast<char>(kLaserJet3Codes[code - kFirstConverted]);
    }
  }
  const HpglPoint start = hpglLabelStart(kind);
  const int justification = hardcopyTextJustification();
  const float share = static_cast<float>(justification) / 2.0f;
  // The label origin moves the text relative to the pen, so the pen must go to the matching place
  // on the baseline. With x[0] = 100, x[2] = 300 and justification 1 the share is 0.5 and the
  // start moves by 100, to the middle.
  const float x = start.x + share * (p.x[2] - p.x[0]);
  const float y = start.y + share * (p.y[2] - p.y[0]);
  if (justification != st.lastJustification) {
    YYHpglCommand(std::string("LO") + kLabelOrigins[static_cast<std::size_t>(justification)]);
    st.lastJustification = justification;
  }
  YYHpglMove("PU", x, y);
  hpglWriteLabel(text, st.labelTerminator);
  // Lettering moves the pen to a place that is not computed here, so the remembered position is
  // given up and a following line does not take the pen to be at the label's start.
  h.PenX = h.PenY = kNoPenPosition;
}

}  // namespace orva
