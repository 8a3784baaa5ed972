/*
 * Carries out the file steps shared by the binary commands. A command word becomes a FileCommand,
 * which decides whether the name comes from the object or from the dialog. Reading then yields an
 * open handle or a message. Writing goes to a work file: createCommandFile opens it, the caller
 * writes through the handle, and finishCommandFile must follow with the same FileReplacement,
 * which carries the state between the two, to commit or abandon the work and close the handle.
 */
#include "data/file_command_steps.h"

#include "data/document_view.h"
#include "data/record_sink.h"
#include "data/safe_file_name.h"
#include "toolkit/core/os_services.h"
#include "toolkit/core/file_kind.h"
#include "base/ascii_chars.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"
#include "util/record_file.h"
#include "util/text_file_names.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

constexpr std::size_t kCommandWidth = 10;
constexpr int kSizeDetail = 0;        // IOsFileDetails: size, -1 when nothing matches
constexpr int kAttributeDetail = 7;   // IOsFileDetails: attribute bits
constexpr int kReadOnlyAttribute = 1;  // a file the user may not write

struct ExistingFile {
  bool exists = false;
  bool readOnly = false;
};

ExistingFile existingFile(std::string_view name) {
  std::array<std::int32_t, 9> details{};
  IOsFileDetails(name, details, static_cast<int>(details.size()));
  return {details[kSizeDetail] != -1, (details[kAttributeDetail] & kReadOnlyAttribute) != 0};
}

std::string quoted(const FileNameField& field) { return std::string(field.view()); }

// The file of the field cannot be made or replaced; a name that names no file says what it names.
void cannotOpen(const FileNameField& field, const FileReplacement& replacement) {
  LibMessage("CANNOT OPEN FILE: " + std::string(field.trimmed()) + notAFileReason(replacement.notAFile));
}

}  // namespace

FileCommand fileCommandOf(std::string_view word) {
  // The cut to 10 characters comes before the trim, so text from the eleventh character on has no
  // effect on the match.
  std::string upper(trimmedText(word.substr(0, std::min(word.size(), kCommandWidth))));
  std::transform(upper.begin(), upper.end(), upper.begin(), toAsciiUpper);
  if (upper == "RELOAD") return FileCommand::Reload;
  if (upper == "OPEN") return FileCommand::Open;
  if (upper == "SAVE") return FileCommand::Save;
  if (upper == "SAVEAS") return FileCommand::SaveAs;
  return FileCommand::Other;
}

bool findCommandFile(DocumentView& view, FileCommand command, std::string_view ownName, std::string_view extension,
                     const FileDialogTexts& dialog, FileNameField& field) {
  std::string stem;
  // When no safe stem can be made, Save and Reload fall through to the dialog like the other
  // commands.
  if ((command == FileCommand::Save || command == FileCommand::Reload) && safeFileStem(ownName, stem)) {
    field = FileNameField(stem + std::string(extension));
    return true;
  }
  field.clear();
  if (!view.chooseFile(dialog.filter, dialog.title, isReadingCommand(command), field)) return false;
  // Only the bare name is kept, so the blank test has to come after the directory is removed.
  StripDirectory(field.span());
  return !field.isBlank();
}

std::string nameAfterFile(const FileNameField& field) {
  const std::string bare(field.trimmed());
  const std::size_t dot = bare.find('.');
  // "LINE3.V2.OVR" gives "LINE3", while ".OVR" stays whole because cutting at position 0 would
  // leave an empty name.
  return dot == std::string::npos || dot == 0 ? bare : bare.substr(0, dot);
}

std::int32_t openCommandFileForReading(const FileNameField& field) {
  const std::string name = quoted(field);
  if (!readableAsFile(field.trimmed())) return -1;
  if (!existingFile(name).exists) {
    LibMessage("CANNOT FIND FILE: " + name);
    return -1;
  }
  const std::int32_t handle = OpenBinaryUpdate(name);
  if (handle >= 0) return handle;
  // The file exists but refused update access. This second open only finds out which message fits;
  // its handle is closed and the result is still -1.
  const std::int32_t readOnly = OpenBinaryRead(name);
  if (readOnly >= 0) {
    // The name trimmed: the field's blanks would stand before the line break.
    LibMessage("CANNOT OPEN FILE: " + std::string(field.trimmed()) + "\r\nFILE IS READ-ONLY!");
    CloseBinaryFile(readOnly);
  } else {
    LibMessage("CANNOT OPEN FILE: " + name);
  }
  return -1;
}

std::int32_t createReplacingFile(std::string_view name, FileReplacement& replacement) {
  replacement.writtenThroughHandle = true;
  // The read-only test comes first, so for such a file no replacement is begun and there is
  // nothing to abandon.
  if (!existingFile(name).readOnly && beginFileReplacement(name, replacement)) {
    std::int32_t handle = takeWorkFileHandle(replacement);
    if (handle < 0) handle = OpenBinaryCreate(replacement.workName);  // no buffer for the open handle
    if (handle >= 0) return handle;
    // Neither handle could be had, so the begun replacement is given up before -1 is returned.
    abandonFileReplacement(replacement);
  }
  return -1;
}

std::int32_t createCommandFile(const FileNameField& field, FileReplacement& replacement) {
  const std::int32_t handle = createReplacingFile(quoted(field), replacement);
  if (handle < 0) cannotOpen(field, replacement);
  return handle;
}

bool finishCommandFile(std::int32_t handle, const FileNameField& field, FileReplacement& replacement, bool written) {
  // A caller whose own writing failed passes written as false, which skips both the flush and the
  // commit, so a partial file never replaces the old one.
  if (written) {
    const int shortfall = FlushBinary(handle);
    if (shortfall != 0) reportFileWriteError(handle, field.view());
    written = shortfall == 0;
  }
  // Flushed to disk and renamed while the handle is open: the file is never opened again.
  const bool committed = written && commitFileReplacement(replacement, handle);
  CloseBinaryFile(handle);
  // From here written means all bytes went out; a failed commit passes this test and gets the
  // replacement message instead.
  if (!written) {
    abandonFileReplacement(replacement);
    return false;
  }
  if (committed) return true;
  showReplacementFailure(field.view(), replacement);
  return false;
}

void showReplacementFailure(std::string_view fileName, const FileReplacement& replacement) {
  const std::string name(trimmedText(fileName));
  // Tested first because here the new file is already in place, so the closing message that the
  // old file is kept would be untrue.
  if (replacement.replacedNotDurable) {
    LibMessage("CANNOT SECURE FILE: " + name +
               "\r\nThe new file has taken the old one's place, but it could not be made safe on disk: " +
               fileReplacementFailure(replacement) + "\r\nA crash of the system may still lose it; save again.");
    return;
  }
  LibMessage("CANNOT REPLACE FILE: " + name + "\r\nThe new file could not take the old one's place: " +
             fileReplacementFailure(replacement) + "\r\nThe old file is kept as it was.");
}

}  // namespace orva
