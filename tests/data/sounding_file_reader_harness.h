#pragma once
// Reads edited sounding images for the reader tests: makes a fixture's bytes with our writer,
// lets a test edit them, and reads them into a fresh image while a script records the boxes.

#include "tests/data/record_edit.h"
#include "tests/data/sounding_file_fixtures.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva::testing_support {

class SoundingReaderHarness : public ::testing::Test {
 protected:
  // The bytes our writer makes of a fixture.
  std::string fixtureBytes(Fixture which) {
    SoundingImage image;
    makeFixture(which, image);
    return imageBytes(folder_.path() / "fixture.OVR", image);
  }

  // Reads the bytes as the file "read.OVR" into image_; the boxes it showed are in shownTexts().
  void read(const std::string& bytes) {
    writeWholeFile(readFile(), bytes);
    readAgain();
  }

  // Reads "read.OVR" again as it now is.
  void readAgain() { readImageFile(readFile(), image_, nameOut_, failed_); }

  std::filesystem::path readFile() const { return folder_.path() / "read.OVR"; }

  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.shown()) texts.push_back(box.text);
    return texts;
  }

  // Messages of failures (each ends the reading): there is never more than one.
  int failureMessages() const {
    int n = 0;
    for (const auto& text : shownTexts()) {
      if (text.starts_with("READ ERROR") || text.starts_with("UNABLE TO ALLOCATE") || text.starts_with("File is not")) {
        ++n;
      }
    }
    return n;
  }

  TemporaryFolder folder_;
  MessageBoxScript boxes_;
  SoundingImage image_;
  Name24 nameOut_{"UNTOUCHED"};
  bool failed_ = false;
};

}  // namespace orva::testing_support
