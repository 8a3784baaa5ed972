#include "util/tagged_record_reader.h"

#include "toolkit/core/binary_file.h"
#include "base/fixed_format.h"
#include "util/library_messages.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace orva {
namespace {

constexpr std::string_view kNothingYet = "NOTHING ";  // last successful tag before the first record
constexpr std::int32_t kCurrentVersion = 1;  // bodies the readers of this program understand
constexpr int kReadErrorPositionWidth = 8;            // I8 of the read-error position

}  // namespace

TaggedRecordReader::TaggedRecordReader(std::int32_t handle, ReadFailureMessage failureMessage)
    : handle_(handle), lastSuccessful_(kNothingYet), failureMessage_(failureMessage) {}

bool TaggedRecordReader::readMagic(RecordTag& magic) {
  if (ReadBinaryChars(handle_, tag_.span(), RecordTag::width) != 0) return readError();
  std::memcpy(&tagWord_, tag_.data(), sizeof tagWord_);
  magic = tag_;
  return true;
}

bool TaggedRecordReader::nextHeader() {
  if (failed_) return false;
  if (unread_ > 0 && !skipBody()) return false;  // a body the caller left: the next header follows it
  std::array<std::int32_t, 3> words{};
  // The whole header from a buffer that holds it already; otherwise the tag, then the three words
  // in one transfer, whose failures are shown as they happen.
  std::array<std::byte, kRecordHeaderBytes> header{};
  static_assert(kRecordHeaderBytes == RecordTag::width + sizeof words);
  if (IFileReadHeld(handle_, header)) {
    std::memcpy(tag_.data(), header.data(), RecordTag::width);
    std::memcpy(words.data(), header.data() + RecordTag::width, sizeof words);
  } else {
    if (ReadBinaryChars(handle_, tag_.span(), RecordTag::width) != 0) return readError();
    if (ReadBinaryBytes(handle_, std::span<std::int32_t>(words), static_cast<std::int32_t>(sizeof words)) != 0) {
      std::memcpy(&tagWord_, tag_.data(), sizeof tagWord_);
      return readError();
    }
  }
  std::memcpy(&tagWord_, tag_.data(), sizeof tagWord_);
  version_ = words[0];
  index_ = words[1];
  length_ = words[2];
  // A negative length would move the loop backwards and could read the same records forever.
  if (length_ < 0) return readError();
  unread_ = length_;
  return true;
}

bool TaggedRecordReader::skipNewerVersion() {
  if (version_ == kCurrentVersion) return false;
  LibMessage("SKIPPING NEW VERSION: " + std::string(tag_.view()));
  skipBody();
  return true;
}

bool TaggedRecordReader::readBody(std::span<std::byte> destination) {
  if (failed_) return false;
  const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(unread_, static_cast<std::int64_t>(destination.size())));
  if (!IFileReadHeld(handle_, destination.first(static_cast<std::size_t>(n))) &&
      ReadBinaryBytes(handle_, destination, n) != 0) {
    return readError();
  }
  unread_ -= n;
  return skipBody();
}

bool TaggedRecordReader::skipBody() {
  const std::int32_t distance = unread_;
  unread_ = 0;
  return skip(distance);
}

bool TaggedRecordReader::skipUnknownRecord() {
  RecordTag shown = tag_;
  BlankControlChars(shown.span(), RecordTag::width);
  LibNotice("DON'T KNOW HOW TO READ " + std::string(shown.view()) + " LAST SUCCESSFUL READ WAS " +
            std::string(lastSuccessful_.view()));
  return skipBody();
}

bool TaggedRecordReader::positionAndLength(std::int64_t& position, std::int64_t& length) const {
  if (SkipBinary(handle_, 0, position) != 0) return false;
  if (knownLength_ < 0) {
    std::int64_t end = 0;
    IFileSeek(handle_, end, kFromEnd);
    if (end < 0 || SeekBinary(handle_, position) != 0) return false;
    knownLength_ = end;
  }
  length = knownLength_;
  return true;
}

std::int64_t TaggedRecordReader::bytesToEndOfFile() const {
  std::int64_t position = 0;
  std::int64_t length = 0;
  if (!positionAndLength(position, length)) return 0;
  return std::max<std::int64_t>(length - position, 0);
}

bool TaggedRecordReader::skip(std::int64_t distance) {
  if (failed_) return false;
  return moveBy(distance) || readError();
}

bool TaggedRecordReader::moveBy(std::int64_t distance) {
  if (distance == 0) return true;
  std::int64_t position = 0;
  std::int64_t length = 0;
  if (!positionAndLength(position, length)) return false;
  // A body that runs past the end of the file ends where the data end.
  if (position + distance > length) {
    SeekBinary(handle_, length);
    return false;
  }
  std::int64_t moved = 0;
  return SkipBinary(handle_, distance, moved) == 0;
}

void TaggedRecordReader::fail(std::string text) {
  if (!failed_ && unread_ > 0) moveBy(unread_);  // the file then stands at the next header
  endReading(std::move(text));
}

void TaggedRecordReader::endReading(std::string text) {
  if (failed_) return;  // the first failure is the one reported
  failed_ = true;
  unread_ = 0;
  if (failureMessage_ == ReadFailureMessage::kShow) {
    LibMessage(text);
  } else {
    failureText_ = std::move(text);
  }
}

bool TaggedRecordReader::readError() {
  std::int64_t position = 0;
  SkipBinary(handle_, 0, position);
  endReading("READ ERROR OR END OF FILE AT BYTE " + formatInteger(position, kReadErrorPositionWidth) + "\r\n" +
             "WHILE READING " + std::string(tag_.view()));
  return false;
}

}  // namespace orva
