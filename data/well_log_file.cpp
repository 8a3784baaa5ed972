/*
 * Stores a well log and its three plot frames as tagged records and reads them back. A file
 * command settles the name in one shared field, then a read or write helper opens that file, runs
 * the record routine and closes it. The head record has to precede the arrays, because it sizes
 * them. Reading fills a fresh log that replaces the caller's only when the end record was reached,
 * and a failed save puts the changed name and saved state back.
 */
#include "data/well_log_file.h"

#include "data/database_file.h"
#include "data/file_command_steps.h"
#include "data/record_image.h"
#include "data/record_sink.h"
#include "data/sounding_images.h"
#include "base/fixed_format.h"
#include "util/library_messages.h"
#include "util/record_file.h"
#include "util/tagged_record_reader.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr std::string_view kMagic = "WELLLOGX";
constexpr std::string_view kHeadTag = "WELLHEAD";
constexpr std::string_view kWellLogExtension = ".WLX";
constexpr FileDialogTexts kWellLogDialog{"ORVA Well Log Binary File|*.WLX|", "ORVA Well Log Binary File"};
// 24 bytes of name, three 4-byte counts, a 4-byte logical and 10 bytes of unit caption. A field
// added to wellHeadFields changes this size.
constexpr std::size_t kWellHeadBytes = 50;
constexpr std::size_t kFramesBytes = kWellLogFrames * kPlotFrameBytes;
constexpr int kWellLogPositionWidth = 8;  // I8 of the byte position in messages

// One list serves both encoding and decoding, so its order and widths are the file layout.
// Reordering it would misread files already saved.
template <class Image, class Head>
void wellHeadFields(Image& image, Head& h) {
  image.text(h.Name);
  image.word(h.SampleCount);
  image.word(h.BoundaryCount);
  image.word(h.BoundaryCapacity);
  image.word(h.StopAtReversal);
  image.text(h.LengthUnit);
}
constexpr auto kWellHeadFields = [](auto& image, auto& head) { wellHeadFields(image, head); };

template <class Image, class Frames>
void framesFields(Image& image, Frames& frames) {
  for (auto& frame : frames) plotFrameFields(image, frame);
}
constexpr auto kFramesFields = [](auto& image, auto& frames) { framesFields(image, frames); };

// The static field carries the name from findCommandFile to readCommand, writeCommand and the
// final naming of the log, so all of them use the same file.
FileNameField& wellLogFileNameField() {
  static FileNameField field;
  return field;
}

// The fields of a fresh record while the reader reads: whether each optional array came.
struct ArraysRead {
  bool verticalResistivity = false;
  bool cumulativeResistance = false;
};

bool allocationFailed(std::int32_t file, const TaggedRecordReader& reader) {
  std::int64_t position = 0;
  // Skipping zero bytes moves nothing and gives the current position for the message.
  SkipBinary(file, 0, position);
  LibMessage("UNABLE TO ALLOCATE ARRAYS AT BYTE " + formatInteger(position, kWellLogPositionWidth) + "\r\n" +
             "WHILE READING " + std::string(reader.tag().view()));
  return false;
}

// WELLHEAD: the fixed fields, then all six arrays made afresh for the counts, which the file must
// be able to hold.
bool readHead(std::int32_t file, TaggedRecordReader& reader, WellLogRecord& log) {
  // The image starts from the log's present head, so any bytes the body does not supply keep their
  // present values.
  auto image = encodeImage<kWellHeadBytes>(static_cast<const WellLogHead&>(log), kWellHeadFields);
  if (!reader.readBody(image)) return false;
  decodeImage(image, static_cast<WellLogHead&>(log), kWellHeadFields);
  const std::int64_t room = reader.bytesToEndOfFile();
  // The counts are held against the bytes left before anything is allocated, so a damaged head
  // cannot ask for huge arrays. With 1000 bytes left a count of 1001 is refused, while 1000 goes
  // on to allocate.
  if (log.SampleCount > room || log.BoundaryCapacity > room) return allocationFailed(file, reader);
  // RHOV and RCUM are sized here even if the file lacks them; ReadWLX releases the ones whose
  // records never came.
  for (auto* samples : {&log.RHO, &log.RHOV, &log.DEPTH, &log.SCUM, &log.RCUM}) {
    if (!samples->allocate(log.SampleCount)) return allocationFailed(file, reader);
  }
  if (!log.IBOUND.allocate(log.BoundaryCapacity)) return allocationFailed(file, reader);
  return true;
}

// Only Read makes ReadWLX call recordHandled, Failed ends its loop, and Skipped just goes on to
// the next header.
enum class Step { Read, Skipped, Failed };

// Chooses the destination by the tag, which is padded with blanks to eight characters. A tag not
// listed here is skipped, so additional record kinds do not stop a read.
Step readRecord(std::int32_t file, TaggedRecordReader& reader, WellLogRecord& log, WellLogFramesOut frames,
                ArraysRead& arrays) {
  // The destination is the storage sized by readHead, which is why the head must come first.
  auto body = [&reader](auto& array) { return reader.readBodyInto(array.values()) ? Step::Read : Step::Failed; };
  if (reader.isTag(kHeadTag)) {
    // A true answer also covers a skip that itself went wrong, hence the question to failed().
    if (reader.skipNewerVersion()) return reader.failed() ? Step::Failed : Step::Skipped;
    return readHead(file, reader, log) ? Step::Read : Step::Failed;
  }
  if (reader.isTag("WLOGAXES")) {
    auto image = encodeImage<kFramesBytes>(frames, kFramesFields);
    if (!reader.readBody(image)) return Step::Failed;
    decodeImage(image, frames, kFramesFields);
    return Step::Read;
  }
  if (reader.isTag("DEPTH   ")) return body(log.DEPTH);
  if (reader.isTag("RHO     ")) return body(log.RHO);
  if (reader.isTag("RHOV    ")) {
    arrays.verticalResistivity = true;
    return body(log.RHOV);
  }
  if (reader.isTag("SCUM    ")) return body(log.SCUM);
  if (reader.isTag("RCUM    ")) {
    arrays.cumulativeResistance = true;
    return body(log.RCUM);
  }
  if (reader.isTag("IBOUND  ")) return body(log.IBOUND);
  return reader.skipUnknownRecord() ? Step::Skipped : Step::Failed;
}

// The magic word of another of the program's binary files: such a file holds no well log.
bool isOtherFilesMagic(const RecordTag& magic) {
  return magic == RecordTag(kSoundingMagic) || magic == RecordTag(kOlderSoundingMagic) ||
         magic == RecordTag(kDatabaseMagic);
}

// A file without the magic word is reported and then read from its first byte on, whatever its
// first record is (a file that begins directly with records); only a file that begins with the
// magic word of another of the program's files is not read.
bool readFileStart(std::int32_t file, TaggedRecordReader& reader, std::string_view fileName, bool& cancel) {
  std::int64_t start = 0;
  // The start is noted before the magic word is read, because a file without one is wound back to
  // here to have those bytes read again as a record.
  SkipBinary(file, 0, start);
  RecordTag magic;
  if (!reader.readMagic(magic)) return false;
  if (magic == RecordTag(kMagic)) return true;
  LibMessage("File is not Tavrolen Well Log file: \r\n" + std::string(FileNameField(fileName).view()));
  // This stays set even when reading goes on, so a complete read of such a file answers true with
  // cancel true.
  cancel = true;
  return !isOtherFilesMagic(magic) && SeekBinary(file, start) == 0;
}

void nameTheLog(WellLogRecord& log, const std::string& name) {
  if (!name.empty()) log.Name = Name24(name);
}

// Reads into a fresh log: only a complete file replaces what the caller holds.
bool readCommand(WellLogRecord& log, WellLogFramesOut frames, bool& cancel) {
  const FileNameField& field = wellLogFileNameField();
  const std::int32_t handle = openCommandFileForReading(field);
  if (handle < 0) return false;
  WellLogRecord fresh;
  // The frames begin as copies of the caller's, so a file without a WLOGAXES record leaves them as
  // they were.
  WellLogFrames freshFrames{frames[0], frames[1], frames[2]};
  const bool complete = ReadWLX(handle, fresh, freshFrames, field.view(), cancel);
  CloseBinaryFile(handle);
  if (!complete) return false;
  fresh.Saved = log.Saved;  // reading leaves the saved state to the other users of the log
  log = std::move(fresh);
  std::copy(freshFrames.begin(), freshFrames.end(), frames.begin());
  return true;
}

bool writeCommand(FileCommand command, WellLogRecord& log, WellLogFramesIn frames) {
  const FileNameField& field = wellLogFileNameField();
  FileReplacement replacement;
  const std::int32_t handle = createCommandFile(field, replacement);
  if (handle < 0) return false;
  const Name24 oldName = log.Name;
  const Logical oldSaved = log.Saved;
  // The new name must be in place before WriteWLX, which stores it in the head record.
  if (command == FileCommand::SaveAs) nameTheLog(log, nameAfterFile(field));
  const bool written = WriteWLX(handle, log, frames, field.view());
  // WriteWLX may already have set Saved when replacing the old file fails, so both fields are put
  // back below.
  if (finishCommandFile(handle, field, replacement, written)) return true;
  log.Name = oldName;
  log.Saved = oldSaved;
  return false;
}

}  // namespace

bool WriteWLX(std::int32_t file, WellLogRecord& log, WellLogFramesIn frames, std::string_view fileName) {
  const std::int64_t n = log.SampleCount;
  RecordSink sink(file);
  sink.magic(kMagic);
  sink.image(kHeadTag, encodeImage<kWellHeadBytes>(static_cast<const WellLogHead&>(log), kWellHeadFields));
  sink.image("WLOGAXES", encodeImage<kFramesBytes>(frames, kFramesFields));
  const WellLogRecord& r = log;
  sink.array("DEPTH   ", r.DEPTH.values(), n);
  sink.array("RHO     ", r.RHO.values(), n);
  // RHOV decides for both optional arrays, so RCUM must be allocated whenever RHOV is.
  if (r.RHOV.isAllocated()) {
    sink.array("RHOV    ", r.RHOV.values(), n);
    sink.array("RCUM    ", r.RCUM.values(), n);
  }
  sink.array("SCUM    ", r.SCUM.values(), n);
  // The whole capacity is written, not just the slots in use, to match the length that readHead
  // allocates.
  sink.array("IBOUND  ", r.IBOUND.values(), r.BoundaryCapacity);
  sink.end(kEndTag);
  // Asked once after the end record, since the sink remembers a failure in any earlier transfer.
  if (sink.failed()) {
    reportFileWriteError(file, fileName);
    return false;
  }
  log.Saved = kTrue;
  return true;
}

bool ReadWLX(std::int32_t file, WellLogRecord& log, WellLogFramesOut frames, std::string_view fileName, bool& cancel) {
  cancel = false;
  TaggedRecordReader reader(file);
  if (!readFileStart(file, reader, fileName, cancel)) {
    cancel = true;
    return false;
  }
  // Until a head record arrives the log claims no samples.
  log.SampleCount = 0;
  ArraysRead arrays;
  // Only the end record makes a read complete. Running out of headers or a failed step leads to
  // the cancel below.
  while (reader.nextHeader()) {
    if (reader.isTag(kEndTag)) {
      if (!arrays.verticalResistivity) log.RHOV.release();
      if (!arrays.cumulativeResistance) log.RCUM.release();
      return true;
    }
    const Step step = readRecord(file, reader, log, frames, arrays);
    if (step == Step::Failed) break;
    if (step == Step::Read) reader.recordHandled();
  }
  cancel = true;
  return false;
}

void WellLogFile(DocumentView& view, WellLogRecord& log, WellLogFramesOut frames, std::string_view operation, bool& cancel) {
  // Set first, so each early return reports a command that did not complete.
  cancel = true;
  const FileCommand command = fileCommandOf(operation);
  if (!findCommandFile(view, command, log.Name, kWellLogExtension, kWellLogDialog, wellLogFileNameField())) return;
  bool readCancel = false;
  const bool done = isReadingCommand(command) ? readCommand(log, frames, readCancel) : writeCommand(command, log, frames);
  if (!done) return;
  // Done for every command, so a log that was just read takes the file's name over the one stored
  // in its head.
  nameTheLog(log, nameAfterFile(wellLogFileNameField()));
  cancel = readCancel;  // a file read without its magic word is read, and still reported
}

}  // namespace orva
