#pragma once
// The independent readers of the PostScript, EPS, SVG, DXF and CGM files the hardcopy drivers
// write (Ghostscript, librsvg, libxml2, ezdxf with matplotlib, LibreOffice and ImageMagick,
// installed by tools/setup; a missing one fails the test), run on files in a folder, and the
// comparison of their pictures with the screen's.

#include "tests/support/cgm_walker.h"
#include "tests/support/grey_image.h"
#include "tests/support/office_profile.h"
#include "tests/support/temporary_folder.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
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

// A picture file as grey pixels (through ImageMagick); no pixels when it cannot be read.
inline GreyPage greyPicture(const std::filesystem::path& picture) {
  const std::filesystem::path folder = picture.parent_path();
  const std::filesystem::path grey = folder / "grey.pgm";
  if (runTool("convert " + quoted(picture) + " -background white -flatten -colorspace Gray -depth 8 pgm:" + quoted(grey),
              folder)
          .status != 0) {
    return {};
  }
  return readPgm(grey);
}

// A DXF file's page of pageWidth x pageHeight inches as ezdxf's drawing add-on draws it on width x
// height pixels.
struct DxfPage {
  std::filesystem::path file;
  int width = 0;
  int height = 0;
  double pageWidth = 0;
  double pageHeight = 0;
};

// ezdxf's pictures of DXF pages, as grey pixels, drawn in one run of tests/support/dxf_reader.py
// (from the tests' folder): python's start and its imports cost more than a drawing. No pixels for
// a page it could not draw; none at all when the run failed.
inline std::vector<GreyPage> ezdxfPictures(const std::vector<DxfPage>& pages) {
  std::vector<GreyPage> pictures(pages.size());
  if (pages.empty()) return pictures;
  std::string command = "/usr/bin/python3 " + quoted(std::filesystem::absolute("support/dxf_reader.py")) + " draw";
  std::vector<std::filesystem::path> pngs;
  for (const DxfPage& page : pages) {
    pngs.push_back(page.file.parent_path() / (page.file.stem().string() + "-ezdxf.png"));
    command += " " + quoted(page.file) + " " + quoted(pngs.back()) + " " + std::to_string(page.width) + " " +
               std::to_string(page.height) + " " + std::to_string(page.pageWidth) + " " + std::to_string(page.pageHeight);
  }
  if (runTool(command, pages.front().file.parent_path()).status != 0) return pictures;
  for (std::size_t i = 0; i < pages.size(); ++i) pictures[i] = greyPicture(pngs[i]);
  return pictures;
}

inline GreyPage ezdxfPicture(const std::filesystem::path& file, int width, int height, double pageWidth,
                             double pageHeight) {
  return ezdxfPictures({DxfPage{file, width, height, pageWidth, pageHeight}}).front();
}

// Headless LibreOffice converts files of one folder into that folder (each file's stem with the
// target's extension), all in one run: its start costs seconds, a file a fraction of that. to names
// the target ("png", "html", "rtf", "txt:Text (encoded):UTF8"), infilter the import filter when it
// is not the one LibreOffice would pick. Its own settings in the folder, so that runs side by side
// do not meet (made as tests/support/office_profile.h says). False when LibreOffice failed; a file
// it could not convert has no converted file.
inline bool libreOfficeConvert(const std::vector<std::filesystem::path>& files, const std::string& to,
                               const std::string& infilter = {}) {
  if (files.empty()) return true;
  const std::filesystem::path folder = files.front().parent_path();
  prepareOfficeProfile(folder / "office");
  const std::string profile = "-env:UserInstallation=file://" + (folder / "office").string();
  const std::string input = infilter.empty() ? std::string() : " '--infilter=" + infilter + "'";
  std::string command = "HOME=" + quoted(folder) + " soffice --headless --norestore '" + profile + "'" + input +
                        " --convert-to '" + to + "' --outdir " + quoted(folder);
  for (const std::filesystem::path& file : files) command += " " + quoted(file);
  return runTool(command, folder).status == 0;
}

inline bool libreOfficeConvert(const std::filesystem::path& file, const std::string& to,
                               const std::string& infilter = {}) {
  return libreOfficeConvert(std::vector{file}, to, infilter);
}

// Headless LibreOffice's pictures of files of one folder that it imports (CGM, WMF, EMF), as grey
// pixels, drawn in one run; no pixels for a file it could not draw.
inline std::vector<GreyPage> libreOfficePictures(const std::vector<std::filesystem::path>& files) {
  std::vector<GreyPage> pictures(files.size());
  if (!libreOfficeConvert(files, "png")) return pictures;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::filesystem::path png = files[i];
    png.replace_extension(".png");
    pictures[i] = greyPicture(png);
  }
  return pictures;
}

inline GreyPage libreOfficePicture(const std::filesystem::path& file) { return libreOfficePictures({file}).front(); }

// The picture stretched or shrunk to width x height pixels (each pixel takes the nearest one).
inline GreyPage resampled(const GreyPage& page, int width, int height) {
  GreyPage out{width, height, std::string(static_cast<std::size_t>(width * height), '\xFF')};
  if (page.width == 0 || page.height == 0) return out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int sx = std::min(page.width - 1, x * page.width / width);
      const int sy = std::min(page.height - 1, y * page.height / height);
      out.pixels[static_cast<std::size_t>(y * width + x)] = static_cast<char>(page.grey(sx, sy));
    }
  }
  return out;
}

// hp2xx's PNG of an HP-GL or HP-GL/2 file at its own size, and what it said (in the file's folder).
inline ToolRun hp2xxPng(const std::filesystem::path& file, const std::filesystem::path& png) {
  return runTool("hp2xx -m png -f " + quoted(png) + " " + quoted(file), file.parent_path());
}

// hp2xx's picture of an HP-GL file: the plotter-unit box x0..x1, y0..y1 on width x height pixels,
// as grey pixels; no pixels when hp2xx fails or reports unexpected events.
inline GreyPage hp2xxPicture(const std::filesystem::path& file, const std::array<int, 4>& box, int width, int height) {
  const std::filesystem::path folder = file.parent_path();
  const std::filesystem::path png = folder / "hp2xx.png";
  constexpr double kMillimetresPerInch = 25.4;
  constexpr int kDotsPerInch = 100;
  const std::string command = "hp2xx -m png -d " + std::to_string(kDotsPerInch) + " -w " +
                              std::to_string(width * kMillimetresPerInch / kDotsPerInch) + " -h " +
                              std::to_string(height * kMillimetresPerInch / kDotsPerInch) + " -x " +
                              std::to_string(box[0]) + " -X " + std::to_string(box[1]) + " -y " +
                              std::to_string(box[2]) + " -Y " + std::to_string(box[3]) + " -f " + quoted(png) + " " +
                              quoted(file);
  const ToolRun run = runTool(command, folder);
  const std::string said = run.out + run.err;
  const std::size_t events = said.find("Unexpected event(s):");
  if (run.status != 0 || events == std::string::npos) return {};
  if (std::atoi(said.c_str() + events + std::string_view("Unexpected event(s):").size()) != 0) return {};
  return greyPicture(png);
}

// LibreOffice's pictures of CGM files of one folder, read as written, drawn in one run. No pixels
// for a file that is not whole or not read.
inline std::vector<GreyPage> libreOfficeCgmPictures(const std::vector<std::filesystem::path>& files) {
  std::vector<std::filesystem::path> whole;
  std::vector<std::size_t> wholeIndex;  // the files' indices, in the order of whole
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!walkCgm(fileContent(files[i])).error.empty()) continue;
    whole.push_back(files[i]);
    wholeIndex.push_back(i);
  }
  std::vector<GreyPage> slides = libreOfficePictures(whole);
  std::vector<GreyPage> pictures(files.size());
  for (std::size_t k = 0; k < slides.size(); ++k) pictures[wholeIndex[k]] = std::move(slides[k]);
  return pictures;
}

// LibreOffice draws a CGM text hanging from its point, not standing on it: the character cells
// below a text's box where its ink may lie (TextBoxes::masks).
inline constexpr float kLibreOfficeTextHang = 1.0f;

inline GreyPage libreOfficeCgmPicture(const std::filesystem::path& file) { return libreOfficeCgmPictures({file}).front(); }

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
  // Through pointers: the tests' code is unoptimised in the sanitizer build.
  const char* grey = page.pixels.data();
  char* ink = picture.ink.data();
  for (std::size_t k = 0; k < page.pixels.size(); ++k) ink[k] = static_cast<unsigned char>(grey[k]) < threshold ? 1 : 0;
  // The masks' pixels cleared afterwards: a page has hundreds of text boxes (a turned text one a
  // letter), too many to look through for each pixel.
  for (const PixelBox& b : masks) {
    const int left = std::max(b.left, 0);
    const int right = std::min(b.right, page.width - 1);
    if (right < left) continue;
    for (int y = std::max(b.top, 0); y <= std::min(b.bottom, page.height - 1); ++y) {
      std::fill_n(ink + static_cast<std::size_t>(y * page.width + left), right - left + 1, 0);
    }
  }
  return picture;
}

// The share of a's ink that has ink of b within reach pixels (either way along both axes).
inline double inkNear(const InkPicture& a, const InkPicture& b, int reach) {
  int inked = 0;
  int near = 0;
  const char* aInk = a.ink.data();
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (aInk[static_cast<std::size_t>(y * a.width + x)] == 0) continue;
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
