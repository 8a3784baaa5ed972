#pragma once
// The identification's own routines: reading numbers out of file headers, the whole-file walks of
// CGM, Lotus PIC and HP-GL files, and the byte and line readers they use. Failures are reported
// under "IGrFileInfo" (1 open, 2 read).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orva {

inline constexpr std::string_view kFileInfoName = "IGrFileInfo";

// An unsigned little-endian integer of 2 or 4 bytes at offset, as a signed 32-bit value; a
// big-endian 32-bit one likewise. Bytes past the buffer read as 0.
std::int32_t YYGetLE(std::span<const std::uint8_t> bytes, std::size_t offset, int size);
std::int32_t YYGetBE32(std::span<const std::uint8_t> bytes, std::size_t offset);

// Pictures (END PICTURE elements, at least 1) and the aspect ratio (width over height: of the
// MAXIMUM VDC EXTENT, else of the VDC EXTENT, else 1.0; an extent of no width or height gives 1.0)
// of a binary CGM. An element cut short reports error 2 and keeps what was found; a file that
// cannot be opened reports error 1 and leaves both.
void YYCgmInfo(const std::string& name, std::int32_t& pictures, float& ratio);
// One value from the parameters at offset: a signed big-endian integer of 16 bits (precision 16)
// or 32 bits (any other precision); a big-endian IEEE single.
std::int32_t YYCgmReadInteger(std::span<const std::uint8_t> parameters, std::size_t offset, int precision);
float YYCgmReadReal(std::span<const std::uint8_t> parameters, std::size_t offset);

// The colour opcodes (0x60..0x6F) of a Lotus PIC file, at least 1; a header shorter than 17
// bytes reports error 2 and leaves count as it was.
void YYPicInfo(const std::string& name, std::int32_t& count);

// The pictures of an HP-GL or HP-GL/2 file (page-end records SC -3 and comments CO"3 ..."), at
// least 1; a file that cannot be opened reports error 1 and leaves count.
void YYHpglPages(const std::string& name, std::int32_t& count);

// Element k of an identification's result at [k - 1].
using PictureFacts = std::array<std::int32_t, 9>;

// The facts of the text kinds (HP-GL, HP-GL/2, PostScript, DXF, SVG) from the file read as text,
// into facts[1..]; n as IGrFileInfo's. Silent while it reads; a file that cannot be read as text
// leaves the facts -1.
void YYTextFacts(const std::string& name, PictureFacts& facts, int n);
// The DXF comment scan of a file beginning "999": true when the comment pairs are followed by
// group 0 with the value SECTION.
bool YYDxfAfterComments(const std::string& name);

// The error mode is silent while one lives and as it was afterwards.
class SilentErrorMode {
 public:
  SilentErrorMode();
  ~SilentErrorMode();
  SilentErrorMode(const SilentErrorMode&) = delete;
  SilentErrorMode& operator=(const SilentErrorMode&) = delete;

 private:
  int saved_;
};

// A file read in blocks through the binary file services (no reports: the callers report).
class PictureStream {
 public:
  explicit PictureStream(const std::string& name);
  ~PictureStream();
  PictureStream(const PictureStream&) = delete;
  PictureStream& operator=(const PictureStream&) = delete;

  bool opened() const { return handle_ >= 0; }
  // Up to out.size() bytes; the count read (short at the end of the file or on a failure).
  std::size_t read(std::span<std::uint8_t> out);
  // One byte; false at the end of the file.
  bool next(std::uint8_t& byte);
  // Moves count bytes on; false when the file ends first.
  bool skip(std::int64_t count);
  bool failed() const { return failed_; }
  void close();

 private:
  bool fill();
  std::int32_t handle_ = -1;
  std::array<std::uint8_t, 4096> block_{};
  std::size_t at_ = 0, size_ = 0;
  bool failed_ = false;
};

// A text file read line by line, each line (without its CR LF or LF) cut to width characters and
// padded with blanks.
class TextLines {
 public:
  TextLines(const std::string& name, std::size_t width) : stream_(name), width_(width) {}
  bool opened() const { return stream_.opened(); }
  // The next line; false at the end of the file or after a failed read.
  bool next(std::string& line);
  bool failed() const { return stream_.failed(); }
  void close() { stream_.close(); }

 private:
  PictureStream stream_;
  std::size_t width_;
};

}  // namespace orva
