/*
 * Passes each drawing call on to two painters, the first and then the second, with the same
 * arguments. Both therefore work in the same pixel coordinates, and nothing is rescaled between
 * them. Measurements come from the first alone, so a caller lays out its text once and both
 * painters receive the same placements.
 */
#pragma once
// A page painting that paints on two at once: every drawing goes to both; fonts and text widths
// are the first one's (the second draws the same faces).

#include "platform/qt/page_painter.h"

namespace orva {

class TeePainter final : public platform::PagePainter {
 public:
  // Keeps references and owns neither painter, so both must outlive this object.
  TeePainter(platform::PagePainter& first, platform::PagePainter& second) : first_(first), second_(second) {}

  // The pointer goes on as it came, null included; both painters must get it, or their clipping
  // would differ from here on.
  void setClip(const platform::PixelBox* box) override {
    first_.setClip(box);
    second_.setClip(box);
  }
  void line(platform::Pixel from, platform::Pixel to, const platform::PagePen& pen) override {
    first_.line(from, to, pen);
    second_.line(from, to, pen);
  }
  void polyline(std::span<const platform::Pixel> points, const platform::PagePen& pen) override {
    first_.polyline(points, pen);
    second_.polyline(points, pen);
  }
  void polygon(std::span<const platform::Pixel> points, const platform::PagePen& pen,
               const platform::PageBrush& brush) override {
    first_.polygon(points, pen, brush);
    second_.polygon(points, pen, brush);
  }
  void ellipse(const platform::PixelBox& box, const platform::PagePen& pen, const platform::PageBrush& brush) override {
    first_.ellipse(box, pen, brush);
    second_.ellipse(box, pen, brush);
  }
  void sector(const platform::PixelBox& box, platform::Pixel start, platform::Pixel end, const platform::PagePen& pen,
              const platform::PageBrush& brush, bool arcOnly) override {
    first_.sector(box, start, end, pen, brush, arcOnly);
    second_.sector(box, start, end, pen, brush, arcOnly);
  }
  void fillBox(const platform::PixelBox& box, int rgb) override {
    first_.fillBox(box, rgb);
    second_.fillBox(box, rgb);
  }
  void setPixel(platform::Pixel pixel, int rgb) override {
    first_.setPixel(pixel, rgb);
    second_.setPixel(pixel, rgb);
  }
  void drawPixels(const platform::GatheredPixels& pixels) override {
    first_.drawPixels(pixels);
    second_.drawPixels(pixels);
  }
  // The second painter needs the font too, since text() draws on both, but its metrics are
  // discarded.
  platform::TextFontMetrics setFont(const platform::TextFontRequest& request) override {
    second_.setFont(request);
    return first_.setFont(request);
  }
  // The second painter is not asked: where its widths differ, the first one's still decide the
  // layout.
  int textWidth(std::string_view text) override { return first_.textWidth(text); }
  void text(std::string_view text, const platform::TextPlacement& placement) override {
    first_.text(text, placement);
    second_.text(text, placement);
  }

 private:
  platform::PagePainter& first_;
  platform::PagePainter& second_;
};

}  // namespace orva
