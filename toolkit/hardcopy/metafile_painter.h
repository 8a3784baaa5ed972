#pragma once
// Painting a page as metafile records (metafile_records.h): each drawing of the page painting
// (platform/qt/page_painter.h) becomes the metafile's record of it, with the pen, brush and font
// it needs created and selected when they change, and the one they replace deleted. Units are the
// metafile's (1/720 inch in a WMF, reference-device pixels in an enhanced metafile).
//
// Fonts are the bundled DejaVu faces by name (monospace, sans serif, serif; the symbol face is
// "Symbol" in the symbol character set in a WMF, whose text stays bytes, and "DejaVu Sans" with
// the text in Unicode in an enhanced metafile); texts are measured in those faces. A shaded fill's
// pixels become pictures: one for each run of rows whose pixels span the same columns.

#include "platform/qt/page_painter.h"
#include "toolkit/hardcopy/metafile_records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orva {

class MetafilePainter final : public platform::PagePainter {
 public:
  explicit MetafilePainter(bool enhanced);
  ~MetafilePainter() override;

  MetafileRecords& records() { return records_; }
  // The stock style of the dashed pens that follow (1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot),
  // and whether an enhanced metafile's dashed pens take it rather than their own pattern.
  void setDashStyle(int stockStyle, bool stockDashes);
  // Deselects and deletes the font (before the metafile ends).
  void dropFont();

  void setClip(const platform::PixelBox* box) override;
  void line(platform::Pixel from, platform::Pixel to, const platform::PagePen& pen) override;
  void polyline(std::span<const platform::Pixel> points, const platform::PagePen& pen) override;
  void polygon(std::span<const platform::Pixel> points, const platform::PagePen& pen,
               const platform::PageBrush& brush) override;
  void ellipse(const platform::PixelBox& box, const platform::PagePen& pen, const platform::PageBrush& brush) override;
  void sector(const platform::PixelBox& box, platform::Pixel start, platform::Pixel end, const platform::PagePen& pen,
              const platform::PageBrush& brush, bool arcOnly) override;
  void fillBox(const platform::PixelBox& box, int rgb) override;
  void setPixel(platform::Pixel pixel, int rgb) override;
  void drawPixels(const platform::GatheredPixels& pixels) override;
  platform::TextFontMetrics setFont(const platform::TextFontRequest& request) override;
  int textWidth(std::string_view text) override;
  void text(std::string_view text, const platform::TextPlacement& placement) override;

 private:
  struct PenKey {
    bool visible = true;
    int rgb = 0;
    int width = 0;
    std::vector<int> dashes;
    int style = 0;
    bool operator==(const PenKey&) const = default;
  };
  void usePen(const platform::PagePen& pen);
  void useBrush(const platform::PageBrush& brush);

  MetafileRecords records_;
  int stockStyle_ = 0;
  bool stockDashes_ = false;
  std::optional<PenKey> pen_;
  int penObject_ = -1;
  std::optional<platform::PageBrush> brush_;
  int brushObject_ = -1;
  int fontObject_ = -1;
  bool symbolFont_ = false;
  std::unique_ptr<platform::TextFont> font_;
  std::optional<int> textColour_, backgroundColour_, textAlign_;
  bool opaque_ = false;
};

}  // namespace orva
