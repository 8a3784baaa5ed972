// The names of the batch graphics files: each sounding's name made a safe file name of the current
// folder, and no two soundings of one run writing the same file.

#include "shell/core/batch_file_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

struct NameCase {
  const char* name;
  const char* file;
};

TEST(BatchFileNames, ASoundingNameBecomesAFileNameOfTheCurrentFolder) {
  const std::vector<NameCase> cases = {
      {"Mawlamyine 1            ", "Mawlamyine 1.DXF"},  // trailing blanks go, inner ones stay
      {"  MET5", "MET5.DXF"},
      {"../../etc/passwd", "-.-.--etc-passwd.DXF"},    // no way out of the folder
      {".hidden", "-hidden.DXF"},                     // no hidden file
      {"a:b*c?d\"e<f>g|h\\i", "a-b-c-d-e-f-g-h-i.DXF"},
      {"tab\there", "tab-here.DXF"},
      {"Ohm\xB7m \xE9t\xE9", "Ohm\xB7m \xE9t\xE9.DXF"},  // code page 1252 letters are kept
  };
  for (const NameCase& c : cases) {
    BatchFileNames names(".DXF");
    EXPECT_EQ(names.next(c.name, 1), c.file) << c.name;
  }
}

TEST(BatchFileNames, ASoundingWithoutAUsableNameIsNamedByItsNumber) {
  BatchFileNames names(".CGM");
  EXPECT_EQ(names.next("", 3), "Sounding-3.CGM");
  EXPECT_EQ(names.next("        ", 4), "Sounding-4.CGM");
}

TEST(BatchFileNames, NamesThatMeetInOneRunGetNumberedAndARunStartsAfresh) {
  BatchFileNames names(".DXF");
  EXPECT_EQ(names.next("A/B", 1), "A-B.DXF");
  EXPECT_EQ(names.next("A:B", 2), "A-B-2.DXF");
  EXPECT_EQ(names.next("A-B", 3), "A-B-3.DXF");
  EXPECT_EQ(names.next("A-B-2", 4), "A-B-2-2.DXF") << "a name a suffix already took";
  EXPECT_EQ(names.next("a-b", 5), "a-b-4.DXF") << "names that differ only by case meet on many file systems";
  BatchFileNames nextRun(".DXF");
  EXPECT_EQ(nextRun.next("A/B", 1), "A-B.DXF");
}

}  // namespace
}  // namespace orva
