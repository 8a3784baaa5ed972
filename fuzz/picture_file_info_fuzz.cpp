// Fuzz target of the picture-file identification: any bytes, as a file, must be identified
// without a crash, an overrun or a hang; the type is -1..18, nothing past the asked elements is
// written and the error mode is as it was.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seeds there (a header of each binary
// kind, the text kinds with their size lines, a CGM with its extents) and ends.

#include "fuzz/fuzz_input.h"
#include "toolkit/core/error_state.h"
#include "toolkit/pictures/file_info.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace orva;

void writeSeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, std::string_view bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
  };
  seed("hpgl.plt", "IN; IP 400 0 15870 10870\nSC-13 7 0 32760;\nSC-3 32 0 32760;\n");
  seed("hpgl2.prn", "\x1b%0BIN;CO\"13 2 1.2 9\";\nIP 0 0 1015 2031;\nCO\"3 32\";\n");
  seed("page.ps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 576 432\n");
  seed("plot.dxf", "999\nmade\n0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n8.5\n20\n6.0\n");
  seed("plot.svg", "<?xml version=\"1.0\"?>\n<!DOCTYPE svg SYSTEM \"\">\n<svg width=\"576\" height=\"432\">\n");
  seed("bitmap.bmp", std::string_view("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x10\0\0\0\xf0\xff\xff\xff\1\0\x20\0\3\0\0\0", 34));
  seed("image.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\xff\xff\xff\xff\0\0\0\x10\x08\x06\0\0\x01", 29));
  seed("icon.ico", std::string_view("\0\0\1\0\1\0\0\0\0\0\1\0\x20\0\x28\0\0\0\x16\0\0\0\x28\0\0\0", 26));
  seed("plot.cgm", std::string_view("\0\x24\3abc\x12\x28\0\0\0\0\x0f\xa0\x07\xd0\0\x62\1p\0\xa0\0\x40", 24));
  seed("lotus.pic", std::string_view("\1\0\0\0\1\0\x08\0\x44\0\0\0\0\x0c\0\0\0\x60\xa8\x01" "ab\0\x30\x01", 25));
  seed("job.pcl", "\x1b" "E\x1b&a0100h0100V\x1b*t300R\x1b*r0800s3u1A\x1b*b2M");
  seed("stylus.prn", std::string_view("\x1b@\x1b(G\x01\x00\x01\x1b(U\x01\x00\x00\x1br\x04", 17));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ScratchFile file("picture_file_info", ".pic");
  std::ofstream(file.name(), std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const int mode = toolkitErrors().errorMode;
  std::array<std::int32_t, 10> info{};
  info.fill(77);
  IGrFileInfo(file.name(), info, 10);
  if (info[0] < -1 || info[0] > kCursorPicture || info[9] != 77 || toolkitErrors().errorMode != mode) std::abort();
  return 0;
}
