#pragma once
// The independent readers of the metafiles the metafile driver writes (libwmf's wmf2svg and
// wmf2gd, libemf2svg's emf2svg-conv, with librsvg, LibreOffice and ImageMagick for pictures;
// installed by tools/setup, a missing one fails the test), run on files in a folder, and the
// bringing of a reader's picture onto the screen's.

#include "tests/support/vector_readers.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace orva::testing_support {

// The SVG a reader makes of a WMF (wmf2svg) or an EMF (emf2svg-conv), and what it said.
inline ToolRun metafileSvg(const std::filesystem::path& file, bool enhanced, const std::filesystem::path& svg) {
  const std::string command = enhanced ? "emf2svg-conv -i " + quoted(file) + " -o " + quoted(svg)
                                       : "wmf2svg -o " + quoted(svg) + " " + quoted(file);
  return runTool(command, file.parent_path());
}

// The number of elements of the tag ("<path", "<text", ...) in an SVG text.
inline int svgElements(const std::string& svg, std::string_view tag) {
  int count = 0;
  const std::string open = "<" + std::string(tag);
  for (std::size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    const char next = at + open.size() < svg.size() ? svg[at + open.size()] : ' ';
    if (next == ' ' || next == '>' || next == '/' || next == '\n') ++count;
  }
  return count;
}

// A reader's picture of a metafile on width x height pixels, as grey pixels: librsvg's of the
// SVG that wmf2svg makes of a WMF (its polylines unfilled) or emf2svg-conv of an EMF (wmf2gd leaves
// filled ellipses empty),
// kept beside the file as <name>-reader.png; no pixels when a reader fails.
inline GreyPage metafilePicture(const std::filesystem::path& file, bool enhanced, int width, int height) {
  const std::filesystem::path folder = file.parent_path();
  std::filesystem::path png = file;
  png.replace_filename(file.stem().string() + "-reader.png");
  std::filesystem::path svg = file;
  svg.replace_filename(file.stem().string() + "-reader.svg");
  if (metafileSvg(file, enhanced, svg).status != 0) return {};
  if (!enhanced) {
    // wmf2svg leaves a polyline's fill to SVG's default, black: a WMF polyline is never filled.
    std::string text = fileContent(svg);
    for (std::size_t at = text.find("<polyline"); at != std::string::npos; at = text.find("<polyline", at + 1)) {
      const std::size_t style = text.find("style=\"", at);
      if (style != std::string::npos) text.insert(style + 7, "fill:none; ");
    }
    std::ofstream(svg, std::ios::binary) << text;
  }
  if (runTool("rsvg-convert -b white -w " + std::to_string(width) + " -h " + std::to_string(height) + " -o " +
                  quoted(png) + " " + quoted(svg),
              folder)
          .status != 0) {
    return {};
  }
  return resampled(greyPicture(png), width, height);
}

// The box of a picture's ink (grey below the threshold) outside the masks, edges included; empty
// (right < left) when there is none.
inline PixelBox inkBox(const GreyPage& page, int threshold, const std::vector<PixelBox>& masks = {}) {
  const InkPicture ink = inkOf(page, threshold, masks);
  PixelBox box{page.width, page.height, -1, -1};
  // Each row's first and last ink, found through a pointer (the tests' code is unoptimised in the
  // sanitizer build).
  for (int y = 0; y < page.height; ++y) {
    const char* row = ink.ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width);
    int first = 0;
    while (first < page.width && row[first] == 0) ++first;
    if (first == page.width) continue;
    int last = page.width - 1;
    while (row[last] == 0) --last;
    box = {std::min(box.left, first), std::min(box.top, y), std::max(box.right, last), std::max(box.bottom, y)};
  }
  return box;
}

// The picture with the box from stretched onto the box to, on a white page of width x height.
inline GreyPage stretchedBox(const GreyPage& picture, const PixelBox& from, const PixelBox& to, int width, int height) {
  GreyPage out{width, height, std::string(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), '\xFF')};
  if (from.right < from.left || to.right < to.left) return out;
  const int fromWidth = from.right - from.left + 1, fromHeight = from.bottom - from.top + 1;
  const int toWidth = to.right - to.left + 1, toHeight = to.bottom - to.top + 1;
  for (int y = std::max(to.top, 0); y <= std::min(to.bottom, height - 1); ++y) {
    for (int x = std::max(to.left, 0); x <= std::min(to.right, width - 1); ++x) {
      const int sx = from.left + std::min(fromWidth - 1, (x - to.left) * fromWidth / toWidth);
      const int sy = from.top + std::min(fromHeight - 1, (y - to.top) * fromHeight / toHeight);
      out.pixels[static_cast<std::size_t>(y * width + x)] = static_cast<char>(picture.grey(sx, sy));
    }
  }
  return out;
}

// A reader's picture whose frame is its own (libwmf draws the drawing's box, LibreOffice a paper
// page) brought onto the screen's: the ink box of the one stretched onto the ink box of the other.
// The texts (the screen's masks), whose faces differ, are left out of the boxes: a first fit of the
// whole ink places the masks on the reader's picture, the second fits the rest.
inline GreyPage alignedByInk(const GreyPage& reader, const GreyPage& screen, int threshold,
                             const std::vector<PixelBox>& masks = {}) {
  const PixelBox from = inkBox(reader, threshold);
  const PixelBox to = inkBox(screen, threshold);
  if (masks.empty() || from.right < from.left || to.right < to.left) {
    return stretchedBox(reader, from, to, screen.width, screen.height);
  }
  const auto back = [&](int v, int toLow, int toHigh, int fromLow, int fromHigh) {
    return fromLow + static_cast<int>(static_cast<long long>(v - toLow) * (fromHigh - fromLow + 1) / (toHigh - toLow + 1));
  };
  std::vector<PixelBox> readerMasks;
  for (const PixelBox& m : masks) {
    readerMasks.push_back({back(m.left, to.left, to.right, from.left, from.right), back(m.top, to.top, to.bottom, from.top, from.bottom),
                           back(m.right, to.left, to.right, from.left, from.right),
                           back(m.bottom, to.top, to.bottom, from.top, from.bottom)});
  }
  return stretchedBox(reader, inkBox(reader, threshold, readerMasks), inkBox(screen, threshold, masks), screen.width,
                      screen.height);
}

}  // namespace orva::testing_support
