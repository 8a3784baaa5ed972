#pragma once
// The independent readers of the PostScript, EPS and SVG files the hardcopy drivers write
// (Ghostscript, librsvg, libxml2 and ImageMagick, installed by tools/setup; a missing one fails the
// test), run on files in a folder, and the comparison of their pictures with the screen's.

#include "tests/support/grey_image.h"
#include "tests/support/temporary_folder.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

// What a command said and how it ended (a shell's 127: not found).
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

// Runs the command through the shell with its output and errors caught in files of the folder.
inline ToolRun runTool(const std::string& command, const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / "tool.out";
  const std::filesystem::path err = folder / "tool.err";
  const int raw = std::system((command + " >" + quoted(out) + " 2>" + quoted(err)).c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = fileContent(out);
  run.err = fileContent(err);
  return run;
}

inline std::string ghostscript(const std::string& device) {
  return "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=" + device;
}

// Ghostscript's picture of a PostScript page of width x height points at 72 dots an inch (EPS:
// its bounding box, which Ghostscript outputs at the file's end), as grey pixels.
inline GreyPage ghostscriptPicture(const std::filesystem::path& file, int width, int height, bool eps) {
  const std::filesystem::path folder = file.parent_path();
  const std::filesystem::path picture = folder / "gs.pgm";
  const std::string page = eps ? " -dEPSCrop" : " -g" + std::to_string(width) + "x" + std::to_string(height);
  if (runTool(ghostscript("pgmraw") + " -r72" + page + " -sOutputFile=" + quoted(picture) + " " + quoted(file), folder)
          .status != 0) {
    return {};
  }
  return readPgm(picture);
}

// librsvg's picture of an SVG file at its own size, as grey pixels (through ImageMagick).
inline GreyPage rsvgPicture(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  const std::filesystem::path png = folder / "rsvg.png";
  const std::filesystem::path picture = folder / "rsvg.pgm";
  if (runTool("rsvg-convert -b white -o " + quoted(png) + " " + quoted(file), folder).status != 0) return {};
  if (runTool("convert " + quoted(png) + " -colorspace Gray -depth 8 pgm:" + quoted(picture), folder).status != 0) return {};
  return readPgm(picture);
}

// Which pixels of a picture hold ink, rows from the top; pixels inside a masked box never do.
struct InkPicture {
  int width = 0;
  int height = 0;
  std::vector<char> ink;
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<std::size_t>(y * width + x)] != 0;
  }
  int count() const { return static_cast<int>(std::count(ink.begin(), ink.end(), 1)); }
};

// Box of pixels, rows from the top, bounds included.
struct PixelBox {
  int left, top, right, bottom;
};

inline InkPicture inkOf(const GreyPage& page, int threshold, const std::vector<PixelBox>& masks = {}) {
  InkPicture picture{page.width, page.height, std::vector<char>(page.pixels.size(), 0)};
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const bool masked = std::any_of(masks.begin(), masks.end(), [x, y](const PixelBox& b) {
        return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
      });
      if (!masked && page.grey(x, y) < threshold) picture.ink[static_cast<std::size_t>(y * page.width + x)] = 1;
    }
  }
  return picture;
}

// The share of a's ink that has ink of b within reach pixels (either way along both axes).
inline double inkNear(const InkPicture& a, const InkPicture& b, int reach) {
  int inked = 0;
  int near = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.at(x, y)) continue;
      ++inked;
      bool found = false;
      for (int dy = -reach; dy <= reach && !found; ++dy) {
        for (int dx = -reach; dx <= reach && !found; ++dx) found = b.at(x + dx, y + dy);
      }
      if (found) ++near;
    }
  }
  return inked == 0 ? 0.0 : static_cast<double>(near) / inked;
}

}  // namespace orva::testing_support
