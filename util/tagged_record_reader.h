#pragma once
// The read loop that every reader of a binary data file follows, with its messages. A format's
// reader supplies its own tags, magic word, body sizes and end tag:
//
//   TaggedRecordReader reader(handle);
//   RecordTag magic;
//   if (!reader.readMagic(magic)) return failure;          // compare magic with the format's word
//   while (reader.nextHeader()) {
//     if (reader.isTag("ENDFILE ")) break;                 // the end record's body is not read
//     bool ok = true;
//     if (reader.isTag("DATAHEAD")) {
//       if (reader.skipNewerVersion()) continue;           // a version-checked tag of version != 1
//       ok = reader.readBody(std::as_writable_bytes(std::span(&head, 1)));
//     } else if (...) {
//     } else {
//       ok = reader.skipUnknownRecord();
//       if (ok) continue;
//     }
//     if (!ok) break;                                      // the read error has been shown
//     reader.recordHandled();
//   }
//   if (reader.failed()) ...
//
// Bad input never overruns a destination, moves backwards or loops: a body longer than its
// destination is read up to the destination's size and the rest skipped; a negative body length,
// a body or skip that runs past the end of the file, and every failed transfer are read errors,
// shown once as "READ ERROR OR END OF FILE AT BYTE " + position (I8) + CR LF + "WHILE READING " +
// tag. Newer and unknown records are skipped by their header length and never end a read.
//
// A reader whose caller names the failure in a message of its own (a sounding read inside a
// database file) keeps the failure's text instead of showing it.

#include "util/record_file.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace orva {

// What becomes of the message of the failure that ends a reading.
enum class ReadFailureMessage {
  kShow,  // shown at once with LibMessage
  kKeep,  // kept for the caller (failureText), nothing shown
};

class TaggedRecordReader {
 public:
  // Reads from the handle's current position; the caller opens and closes the file.
  explicit TaggedRecordReader(std::int32_t handle, ReadFailureMessage failureMessage = ReadFailureMessage::kShow);

  // Reads the 8-character magic word into magic. False, after the read-error message, when the
  // file holds fewer than 8 bytes.
  bool readMagic(RecordTag& magic);

  // Reads the next record header. False, after the read-error message, when it cannot be read
  // whole or its length is negative.
  bool nextHeader();

  const RecordTag& tag() const { return tag_; }
  std::int32_t version() const { return version_; }
  std::int32_t index() const { return index_; }
  std::int32_t length() const { return length_; }  // body bytes, never negative after nextHeader

  static_assert(RecordTag::width == sizeof(std::uint64_t));
  // An 8-character tag (a shorter one counts as blank-padded) as the word tagWord() holds for it,
  // for a reader that switches over its format's tags.
  static constexpr std::uint64_t wordOf(std::string_view tag) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < RecordTag::width; ++i) {
      const auto byte = static_cast<std::uint64_t>(static_cast<unsigned char>(i < tag.size() ? tag[i] : ' '));
      const std::size_t place = std::endian::native == std::endian::little ? i : RecordTag::width - 1 - i;
      word |= byte << (8 * place);
    }
    return word;
  }
  // The current header's tag as one word.
  std::uint64_t tagWord() const { return tagWord_; }

  // The header's tag equals the given one (a shorter constant counts as blank-padded). Readers
  // test each header against dozens of tags: a full-width constant is compared in place.
  bool isTag(std::string_view tag) const {
    if (tag.size() == RecordTag::width) {
      std::uint64_t word = 0;
      std::memcpy(&word, tag.data(), sizeof word);
      return word == tagWord_;
    }
    return tag_ == RecordTag(tag);
  }

  // For a tag that the format checks for its version: when the version is not exactly 1, shows
  // "SKIPPING NEW VERSION: " + tag, skips the body and answers true (the caller goes on with the
  // next header; the last successful tag stays). A failed skip is a read error: see failed().
  bool skipNewerVersion();

  // Reads the body into a destination of fixed size: at most the destination's size, the rest
  // of a longer body skipped; a shorter body fills the start and leaves the rest as it was.
  // Serves array destinations too (at most their size is read). False after a read error.
  bool readBody(std::span<std::byte> destination);
  template <class T>
  bool readBodyInto(std::span<T> destination) {
    return readBody(std::as_writable_bytes(destination));
  }

  // Skips the whole body without reading it. False after a read error.
  bool skipBody();

  // For a tag the reader does not know: shows "DON'T KNOW HOW TO READ " + tag + " LAST SUCCESSFUL
  // READ WAS " + last successful tag (control characters of the tag blanked) and skips the body.
  bool skipUnknownRecord();

  // Marks the current record as read: its tag becomes the last successful tag.
  void recordHandled() { lastSuccessful_ = tag_; }
  const RecordTag& lastSuccessfulTag() const { return lastSuccessful_; }

  // Body bytes of the current record not yet read or skipped.
  std::int32_t unreadBodyBytes() const { return unread_; }

  // Bytes from the current position to the end of the file (0 when it cannot be told); a reader
  // compares counts from the file with it before allocating arrays for them.
  std::int64_t bytesToEndOfFile() const;

  // Ends the reading with a failure of the format's own (arrays that cannot be had, a wrong
  // magic word): the text is shown or kept as the reader's failures are. The current record's
  // unread body is passed over first, so the file stands at the next header where it can.
  void fail(std::string text);

  // A read error or a failure has been shown (or kept); the loop is to end.
  bool failed() const { return failed_; }
  // The kept failure's text; empty when none was kept.
  const std::string& failureText() const { return failureText_; }

 private:
  // The current position and the file's length (asked once: the file does not change while it is
  // read); false when either cannot be told.
  bool positionAndLength(std::int64_t& position, std::int64_t& length) const;
  bool skip(std::int64_t distance);
  bool moveBy(std::int64_t distance);  // false, nothing shown, when the move fails or passes the end
  bool readError();
  void endReading(std::string text);

  std::int32_t handle_;
  RecordTag tag_;
  std::uint64_t tagWord_ = 0;  // the tag's eight characters as one word, for isTag
  std::int32_t version_ = 0;
  std::int32_t index_ = 0;
  std::int32_t length_ = 0;
  std::int32_t unread_ = 0;
  RecordTag lastSuccessful_;
  ReadFailureMessage failureMessage_;
  std::string failureText_;
  bool failed_ = false;
  mutable std::int64_t knownLength_ = -1;  // -1 until asked
};

}  // namespace orva
