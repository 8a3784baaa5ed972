// The colour count of a Lotus PIC graph: its colour opcodes, the operands of the others skipped.

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/pictures/picture_scans.h"

#include <algorithm>

namespace orva {

namespace {

constexpr std::size_t kPicHeaderBytes = 17;

// Skips the operands of opcode; false when the file ends inside them.
bool skipPicOperands(PictureStream& in, std::uint8_t opcode) {
  std::uint8_t byte = 0;
  switch (opcode) {
    case 0xA0:
    case 0xA2:
    case 0xAC: return in.skip(4);
    case 0xA7: return in.skip(1);
    case 0xA8:
      if (!in.skip(1)) return false;
      do {
        if (!in.next(byte)) return false;
      } while (byte != 0);
      return true;
    case 0x30:
    case 0xE0:
      if (!in.next(byte)) return false;
      return in.skip(4 * static_cast<std::int64_t>(byte) + 4);
    default: return true;
  }
}

}  // namespace

void YYPicInfo(const std::string& name, std::int32_t& count) {
  PictureStream in(name);
  if (!in.opened()) {
    WErrorReport(kErrorOpeningFile, kFileInfoName);
    return;
  }
  std::array<std::uint8_t, kPicHeaderBytes> header{};
  if (in.read(header) == kPicHeaderBytes) {
    count = 0;
    std::uint8_t opcode = 0;
    while (in.next(opcode)) {
      if (opcode >= 0x60 && opcode <= 0x6F) ++count;
      if (!skipPicOperands(in, opcode)) {
        WErrorReport(kErrorReadingWritingFile, kFileInfoName);
        break;
      }
    }
  } else {
    WErrorReport(kErrorReadingWritingFile, kFileInfoName);
  }
  in.close();
  if (count == 0) count = 1;
}

}  // namespace orva
