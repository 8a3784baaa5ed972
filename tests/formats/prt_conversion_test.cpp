// The print-file conversion: which blocks become curves (time and frequency files), values over
// two lines, implied decimals, the exact output layout (heading, 1PE15.5, 25 values a line), the
// output name beside the input in either case, and the files refused with nothing written (also
// one whose curves the process cannot hold).

#include "formats/tem/prt_conversion.h"
#include "tests/formats/flat_file_test.h"
#include "tests/formats/text_lines.h"
#include "tests/support/fresh_test_process.h"
#include "toolkit/core/message_box.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORVA_PRT_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVA_PRT_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace orva {
namespace {

namespace fs = std::filesystem;

// Five values a line, each in 15 columns.
std::string valueLines(const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string field = values[i];
    field.insert(0, 15 - field.size(), ' ');
    text += field;
    if (i % 5 == 4 || i + 1 == values.size()) text += "\r\n";
  }
  return text;
}

// A print file of `curves` curves of n points with the given unit; blocks: the value of block b at
// point i is b + i / 10 (curve blocks), the axis i (written without a point: implied decimals).
std::string prtFile(const std::string& unit, const std::string& curves, int n, int blocks, bool axisLast = false) {
  std::ostringstream out;
  out << "  PRINT FILE\r\n  MODEL ONE\r\n  ABSCISSA IN UNITS " << unit << " AND MORE\r\n\r\n\r\n"
      << curves << "   CURVES\r\n\r\n  heading line\r\n" << n << "   DATA POINTS\r\n  skipped\r\n";
  std::vector<std::string> axis;
  for (int i = 1; i <= n; ++i) axis.push_back(std::to_string(i) + "00000");  // i.00000 with five implied decimals
  if (!axisLast) out << "  TIME SCALE: LOG\r\n" << valueLines(axis);
  for (int b = 1; b <= blocks; ++b) {
    std::vector<std::string> values;
    for (int i = 1; i <= n; ++i) values.push_back(std::to_string(b) + "." + std::to_string(i) + "E-03");
    out << "  some text between\r\n  VERTICAL SCALE: " << b << "\r\n" << valueLines(values);
  }
  if (axisLast) out << "  TIME SCALE: LOG\r\n" << valueLines(axis);
  return out.str();
}

class PrtConversionTest : public testing_support::FlatFileTest {
 protected:
  void convert(const fs::path& path) {
    bool cancel = false;
    ModallIn(path.string(), cancel);
    EXPECT_TRUE(cancel);
  }
};

TEST_F(PrtConversionTest, TimeAndFrequencyFilesTakeTheirBlocks) {
  struct Case {
    const char* unit;
    const char* curves;       // the count as written: read whole, past its tenth character too
    std::vector<int> blocks;  // the blocks that become curves 1..3
  };
  for (const Case& c :
       {Case{"MSEC", "3", {1, 2, 3}}, Case{"HZ", "3", {1, 3, 5}}, Case{"MSEC", "000000000003", {1, 2, 3}}}) {
    SCOPED_TRACE(c.unit);
    convert(write("CURVES.PRT", prtFile(c.unit, c.curves, 7, 6)));
    const std::vector<std::string> out = testing_support::textFileLines(folder_.path() / "CURVES.TXT");
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[0], kPrtHeading);
    EXPECT_EQ(out[0].size(), 89u);
    for (int i = 1; i <= 7; ++i) {
      std::string expected = "    " + std::to_string(i) + ".00000E+00";
      for (int b : c.blocks) expected += "    " + std::to_string(b) + "." + std::to_string(i) + "0000E-03";
      EXPECT_EQ(out[static_cast<std::size_t>(i)], expected);
    }
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(PrtConversionTest, ThirtyCurvesTakeTwoLinesAPointAndALateAxisIsNotRead) {
  convert(write("WIDE.prt", prtFile("MSEC", "30", 2, 30)));
  const std::vector<std::string> wide = testing_support::textFileLines(folder_.path() / "WIDE.txt");
  ASSERT_EQ(wide.size(), 5u);
  EXPECT_EQ(wide[1].size(), 25u * 15u);
  EXPECT_EQ(wide[2].size(), 6u * 15u);
  EXPECT_EQ(wide[2].substr(75), "    3.01000E-02");  // curve 30 at point 1

  convert(write("LATE.PRT", prtFile("MSEC", "2", 3, 2, true)));
  const std::vector<std::string> late = testing_support::textFileLines(folder_.path() / "LATE.TXT");
  ASSERT_EQ(late.size(), 4u);
  EXPECT_EQ(late[1].substr(0, 15), "    0.00000E+00");
  EXPECT_TRUE(messages().empty());
}

// The print file of prtFile with its point count line saying another count.
std::string withPointCount(std::string text, const std::string& count) {
  const std::size_t line = text.find("   DATA POINTS");
  const std::size_t start = text.rfind('\n', line) + 1;
  return text.replace(start, line - start, count);
}

TEST_F(PrtConversionTest, RefusedFilesWriteNothing) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
    const char* output;
  };
  for (const Case& c : {Case{"NOCURVE.PRT", prtFile("MSEC", "", 3, 2), "PREMATURE END OF FILE AT LINE;    6: NOCURVE.PRT", "NOCURVE.TXT"},
                        Case{"ZERO.PRT", prtFile("MSEC", "0", 3, 2), "PREMATURE END OF FILE AT LINE;    6: ZERO.PRT", "ZERO.TXT"},
                        Case{"NOPOINT.PRT", prtFile("MSEC", "2", -4, 2), "PREMATURE END OF FILE AT LINE;    9: NOPOINT.PRT", "NOPOINT.TXT"},
                        Case{"SHORT.PRT", prtFile("MSEC", "3", 3, 2), "PREMATURE END OF FILE AT LINE;   19: SHORT.PRT", "SHORT.TXT"},
                        // Counts that ask for more curves or points than the file can hold are
                        // refused before anything is sized by them.
                        Case{"CURVES.PRT", prtFile("MSEC", "2000000000", 3, 2), "PREMATURE END OF FILE AT LINE;    6: CURVES.PRT", "CURVES.TXT"},
                        Case{"POINTS.PRT", withPointCount(prtFile("MSEC", "2", 3, 2), "2000000000"), "PREMATURE END OF FILE AT LINE;    9: POINTS.PRT", "POINTS.TXT"},
                        Case{"BOTH.PRT", withPointCount(prtFile("MSEC", "20", 3, 2), "500"), "PREMATURE END OF FILE AT LINE;    9: BOTH.PRT", "BOTH.TXT"},
                        Case{"SAME.DAT", prtFile("MSEC", "1", 3, 1), "Cannot open file: SAME.DAT", "SAME.DAT"}}) {
    SCOPED_TRACE(c.name);
    const fs::path input = write(c.name, c.text);
    const std::size_t before = messages().size();
    convert(input);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), c.message);
    const fs::path output = folder_.path() / c.output;
    if (output == input) {
      std::ifstream in(input, std::ios::binary);
      std::string kept(c.text.size() + 1, ' ');
      in.read(kept.data(), static_cast<std::streamsize>(kept.size()));
      kept.resize(static_cast<std::size_t>(in.gcount()));
      EXPECT_EQ(kept, c.text);  // the input as it was
    } else {
      EXPECT_FALSE(fs::exists(output));
    }
  }
}

constexpr const char* kPrtFileVariable = "ORVA_TEST_PRT_FILE";
constexpr rlim_t kPrtMoreMemory = rlim_t{64} << 20;

// The conversion of the file named by ORVA_TEST_PRT_FILE in a process whose address space may grow
// by no more than kPrtMoreMemory: the messages shown, or "std::bad_alloc" when the refusal escaped.
TEST(PrtConversionInFreshProcess, DISABLED_ConvertsTheFile) {
  const char* file = std::getenv(kPrtFileVariable);
  ASSERT_NE(file, nullptr);
  MessageBoxScript boxes;
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  const rlimit limit{pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + kPrtMoreMemory, RLIM_INFINITY};
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
  std::string seen;
  try {
    bool cancel = false;
    ModallIn(file, cancel);
    for (const MessageBoxRequest& box : boxes.shown()) seen += box.text + "\n";
  } catch (const std::bad_alloc&) {
    seen = "std::bad_alloc";
  }
  testing_support::reportToCaller(seen);
}

// A print file of three curves of five million points (each curve's 40 MB more than the process
// may take): the curves cannot be held, which is said naming the file, and nothing is written.
// AddressSanitizer ends a program whose operator new is refused rather than throwing, so there the
// case cannot be seen.
TEST(PrtConversion, CurvesThatCannotBeHeldAreToldAndNothingIsWritten) {
#ifdef ORVA_PRT_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer ends the program when operator new is refused";
#endif
  const testing_support::TemporaryFolder folder;
  const fs::path input = folder.path() / "BIG.PRT";
  {
    std::ofstream out(input, std::ios::binary);
    out << "  PRINT FILE\r\n  MODEL\r\n  ABSCISSA IN MSEC\r\n\r\n\r\n3   CURVES\r\n\r\n"
        << "5000000   DATA POINTS\r\n  skipped\r\n";
    const std::string padding(78, ' ');
    for (int i = 0; i < 28'000; ++i) out << padding << "\r\n";  // the file holds as much as such curves need
  }
  testing_support::FreshProcess process;
  process.variables = {{kPrtFileVariable, input.string()}};
  const testing_support::FreshProcessEnd end = testing_support::runCaseInFreshProcess(
      "PrtConversionInFreshProcess.DISABLED_ConvertsTheFile", process, std::chrono::minutes(2));
  ASSERT_FALSE(end.timedOut);
  EXPECT_EQ(end.report.value_or("no report"), "ALLOCATION FAILED IN ModallIn: BIG.PRT\n");
  EXPECT_FALSE(fs::exists(folder.path() / "BIG.TXT"));
}

}  // namespace
}  // namespace orva
