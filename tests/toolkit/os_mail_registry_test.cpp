// The operating-system layer's program start, mail and registry routines: a program started from
// its argument list gets its arguments untouched; a message reaches the desktop's mail opener (a
// stand-in on PATH that writes down its arguments) as one "mailto:" address with every field
// encoded and the attachments' whole paths; registry values round-trip through the program's own
// store in the per-user settings folder.

#include "toolkit/core/os_layer.h"
#include "toolkit/core/os_mail.h"
#include "toolkit/core/os_registry.h"

#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// Waits a bounded while for a file a detached program writes; its lines, empty when none came.
std::vector<std::string> linesWrittenTo(const fs::path& file) {
  constexpr int kAttempts = 500;
  for (int i = 0; i < kAttempts && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(StartProgram, ArgumentsReachTheProgramUntouchedAndAMissingProgramIsReported) {
  testing_support::TemporaryFolder folder;
  const fs::path name = folder.path() / "a;b c $(x) `y` \"q\" *";
  int error = -1;
  YYStartProgram(error, {"touch", name.string()});
  EXPECT_EQ(error, 0);
  constexpr int kAttempts = 500;
  for (int i = 0; i < kAttempts && !fs::exists(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(name));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1) << "nothing else made";
  YYStartProgram(error, {"orva-no-such-program"});
  EXPECT_EQ(error, ENOENT);
}

class Mail : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stand-in opener writes each argument on its own line, then renames the file into place.
    const fs::path opener = folder_.path() / kDesktopMailOpener;
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ORVA_MAIL_OUT.part\"\n"
                             "mv \"$ORVA_MAIL_OUT.part\" \"$ORVA_MAIL_OUT\"\n";
    fs::permissions(opener, fs::perms::owner_all);
  }
  testing_support::TemporaryFolder folder_;
  const fs::path out_ = folder_.path() / "arguments.txt";
  const std::string path_ = folder_.path().string() + ":/usr/bin:/bin";  // the stand-in found first
  testing_support::ScopedVariable pathVariable_{"PATH", path_.c_str()};
  testing_support::ScopedVariable outVariable_{"ORVA_MAIL_OUT", out_.c_str()};
};

TEST_F(Mail, TheMessageReachesTheOpenerAsOneEncodedAddressWithItsAttachments) {
  YYMailRecipients(4);
  YYMailRecipientName(0, "Survey Office");
  YYMailRecipientAddress(0, "office@example.org");
  YYMailRecipientName(1, "chief@example.org");  // no address: found by the name
  YYMailRecipientAddress(2, "copy&cc=x@example.org");
  YYMailRecipientClass(2, kMailCopy);
  YYMailRecipientAddress(3, "hidden@example.org");
  YYMailRecipientClass(3, kMailBlindCopy);
  YYMailRecipientAddress(9, "nobody@example.org");  // outside the table: passed over
  YYMailAttachments(1);
  YYMailAttachmentPath(0, "-report.pdf");
  int result = 99;
  int mailError = 99;
  // A Windows-1252 en dash, a line break and what a shell would act on.
  YYMailSend(0, result, mailError, "Line 3 & 4 = done?", "Soundings 1\x96" "7\r\nsee \"--help\"; $(rm -rf x)");
  EXPECT_EQ(result, kMailSent);
  EXPECT_EQ(mailError, 0);
  const std::vector<std::string> words = linesWrittenTo(out_);
  ASSERT_EQ(words.size(), 3u) << "--attach, its path, the address";
  EXPECT_EQ(words[0], "--attach");
  EXPECT_EQ(words[1], (fs::current_path() / "-report.pdf").string()) << "a whole path, never read as an option";
  EXPECT_EQ(words[2],
            "mailto:office@example.org,chief@example.org"
            "?cc=copy%26cc%3Dx@example.org&bcc=hidden@example.org"
            "&subject=Line%203%20%26%204%20%3D%20done%3F"
            "&body=Soundings%201%E2%80%937%0D%0Asee%20%22--help%22%3B%20%24%28rm%20-rf%20x%29");
}

TEST_F(Mail, WithoutAnOpenerTheMailIsUnavailable) {
  fs::remove(folder_.path() / kDesktopMailOpener);
  testing_support::ScopedVariable onlyTheFolder("PATH", folder_.path().c_str());
  YYMailRecipients(1);
  YYMailRecipientAddress(0, "office@example.org");
  YYMailAttachments(0);
  int result = 0;
  int mailError = 99;
  YYMailSend(0, result, mailError, "s", "t");
  EXPECT_EQ(result, kMailUnavailable);
  EXPECT_EQ(mailError, 0);
  std::string text = "kept";
  YYMailResultText(1, text);
  EXPECT_EQ(text, "");
  text = "kept";
  YYMailResultText(5, text);
  EXPECT_EQ(text, "kept");
}

class Registry : public ::testing::Test {
 protected:
  testing_support::TemporaryFolder folder_;
  testing_support::ScopedVariable config_{"XDG_CONFIG_HOME", folder_.path().c_str()};
  static constexpr int kRoot = static_cast<int>(0x80000001u);
  static constexpr int kTextType = 1;
  static constexpr int kNumberType = 4;
};

TEST_F(Registry, ValuesAreWrittenReadAndDeletedByKeyAndName) {
  const std::string key = "Software\\Tavrolen\\ORVA [1]=x";
  int error = -1;
  YYRegWrite(kRoot, kTextType, error, key, "Last Folder", std::string_view("/home/a;b\0c", 11));
  EXPECT_EQ(error, 0);
  const std::array<char, 4> seven = {7, 0, 0, 0};
  YYRegWrite(kRoot, kNumberType, error, key, "", seven);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(fs::exists(folder_.path() / "Tavrolen" / "registry.ini")) << "in the per-user settings folder";

  std::array<char, 32> buffer{};
  int type = 0;
  int size = 0;  // only the type and the size
  YYRegRead(kRoot, type, size, key, "Last Folder", buffer);
  EXPECT_EQ(type, kTextType);
  EXPECT_EQ(size, 11);
  EXPECT_EQ(buffer[0], '\0') << "nothing copied";
  size = 4;  // too small: the type and size, the buffer left
  YYRegRead(kRoot, type, size, key, "Last Folder", buffer);
  EXPECT_EQ(size, 11);
  EXPECT_EQ(buffer[0], '\0');
  size = static_cast<int>(buffer.size());
  YYRegRead(kRoot, type, size, key, "Last Folder", buffer);
  EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(size)), std::string("/home/a;b\0c", 11));
  size = static_cast<int>(buffer.size());
  YYRegRead(kRoot, type, size, key, "", buffer);
  EXPECT_EQ(type, kNumberType);
  ASSERT_EQ(size, 4);
  EXPECT_EQ(buffer[0], 7);

  // A value not there; a key not there changes nothing.
  YYRegRead(kRoot, type, size, key, "Missing", buffer);
  EXPECT_EQ(type, kRegistryValueUnreadable);
  EXPECT_EQ(size, 0);
  type = 55;
  size = 66;
  YYRegRead(kRoot, type, size, "Software\\Elsewhere", "Last Folder", buffer);
  EXPECT_EQ(type, 55);
  EXPECT_EQ(size, 66);
  YYRegRead(kRoot + 1, type, size, key, "Last Folder", buffer);
  EXPECT_EQ(type, 55) << "another root";

  YYRegDeleteValue(kRoot, error, key, "Last Folder");
  EXPECT_EQ(error, 0);
  YYRegRead(kRoot, type, size, key, "Last Folder", buffer);
  EXPECT_EQ(type, kRegistryValueUnreadable);
  YYRegDeleteValue(kRoot, error, "Software\\Elsewhere", "Last Folder");
  EXPECT_EQ(error, 2) << "the key cannot be opened";
  YYRegDeleteKey(kRoot, error, "Software\\Tavrolen");
  EXPECT_EQ(error, 0);
  type = 55;
  YYRegRead(kRoot, type, size, key, "", buffer);
  EXPECT_EQ(type, 55) << "the key went with the one above it";
  YYRegDeleteKey(kRoot, error, "Software\\Tavrolen");
  EXPECT_EQ(error, 2);
}

}  // namespace
}  // namespace orva
