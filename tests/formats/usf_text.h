#pragma once
// USF text read from memory through the header readers, and the boxes the readers show.

#include "formats/usf/usf_header.h"
#include "formats/usf/usf_read_channel.h"
#include "formats/usf/usf_values.h"
#include "toolkit/core/message_box.h"

#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace orva::testing_support {

class UsfText {
 public:
  explicit UsfText(std::string text) : UsfText(std::make_unique<std::stringbuf>(std::move(text), std::ios::in)) {}
  // Reads through a stream buffer of the test's own (one that fails, for instance).
  explicit UsfText(std::unique_ptr<std::streambuf> buffer)
      : buffer_(std::move(buffer)), stream_(buffer_.get()), channel(stream_) {}

  // UsfReadHeader; the status.
  bool readHeader(int& count) {
    bool status = false;
    UsfReadHeader(count, channel, lineCounter, status);
    return status;
  }
  // UsfReadSounding; the status.
  bool readSounding(SoundingData& sounding) {
    bool status = false;
    int number = 0;
    UsfReadSounding(sounding, channel, number, lineCounter, status);
    return status;
  }
  // Passes over a data block: its lines up to the endLines-th line that ends a block (a TEM block
  // ends once per sweep). False when the file ended or failed first.
  bool skipDataBlock(int endLines = 1) {
    UsfLine line;
    while (endLines > 0 && channel.readLine(line, lineCounter) == UsfLineRead::kLine) {
      if (endsUsfHeader(line)) --endLines;
    }
    return endLines == 0;
  }
  // Reads the lines left; false when the file failed before its end.
  bool readToEnd() {
    UsfLine line;
    UsfLineRead read = UsfLineRead::kLine;
    while (read == UsfLineRead::kLine) read = channel.readLine(line, lineCounter);
    return read == UsfLineRead::kEnd;
  }

 private:
  std::unique_ptr<std::streambuf> buffer_;  // before the stream and the channel, which read it
  std::istream stream_;

 public:
  UsfReadChannel channel;
  int lineCounter = 0;
};

// The texts of the "USF File Error" boxes shown, in order.
inline std::vector<std::string> usfErrors(const MessageBoxScript& boxes) {
  std::vector<std::string> texts;
  for (const MessageBoxRequest& box : boxes.shown()) {
    if (box.title == kUsfErrorTitle) texts.push_back(box.text);
  }
  return texts;
}

// The texts of the "USF File Notice" boxes shown, in order.
inline std::vector<std::string> usfNotices(const MessageBoxScript& boxes) {
  std::vector<std::string> texts;
  for (const MessageBoxRequest& box : boxes.shown()) {
    if (box.title == kUsfNoticeTitle) texts.push_back(box.text);
  }
  return texts;
}

// The text of a "USF File Error" box for a line.
inline std::string usfError(std::string_view lineNumber, std::string_view message) {
  return "Error at line " + std::string(lineNumber) + "\r\n" + std::string(message);
}

// The questions asked (the library's Yes/No boxes), in order.
inline std::vector<std::string> questions(const MessageBoxScript& boxes) {
  std::vector<std::string> texts;
  for (const MessageBoxRequest& box : boxes.shown()) {
    if (box.buttons == kButtonsYesNo) texts.push_back(box.text);
  }
  return texts;
}

}  // namespace orva::testing_support
