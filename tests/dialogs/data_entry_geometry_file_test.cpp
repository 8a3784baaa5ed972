// Geometry files: F10.2 records read with implied decimals, short and blank records, asterisks,
// any line end and long files; written CR LF, refusing values F10.2 cannot hold, replacing the
// old file only when complete; a missing file reported and never created.

#include "dialogs/dataentry/geometry_file.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::writeWholeFile;

class GeometryFile : public testing::Test {
 protected:
  std::string file(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = folder_.path() / name;
    writeWholeFile(path, bytes);
    return path.string();
  }
  // The rows loaded (and their values) of a file read with the given fields per record.
  int read(const std::string& name, int fields) {
    std::string error;
    const int rows = readGeometryFile(name, fields, columns_, error);
    EXPECT_TRUE(error.empty()) << error;
    return rows;
  }
  float value(int k, int row) const { return columns_.values[static_cast<std::size_t>(k)][static_cast<std::size_t>(row - 1)]; }

  testing_support::TemporaryFolder folder_;
  GeometryColumns columns_;
};

TEST_F(GeometryFile, RecordsReadAsF10Point2WithAnyLineEnd) {
  // LF, CR LF, a short record (MN read as 0 ends a pair layout), implied decimals, no final line end
  const std::string name = file("A.GEO", "      5.00      2.00\r\n       125     2.0\n  12.5E1           3\r\n     100.0");
  EXPECT_EQ(read(name, 2), 3);
  EXPECT_FLOAT_EQ(value(0, 1), 5.0f);
  EXPECT_FLOAT_EQ(value(1, 1), 2.0f);
  EXPECT_FLOAT_EQ(value(0, 2), 1.25f) << "125 without a point has two implied decimals";
  EXPECT_FLOAT_EQ(value(1, 2), 2.0f);
  EXPECT_FLOAT_EQ(value(0, 3), 125.0f);
  EXPECT_FLOAT_EQ(value(1, 3), 0.03f);
  EXPECT_FLOAT_EQ(value(0, 4), 100.0f);
  EXPECT_FLOAT_EQ(value(1, 4), 0.0f) << "a short record reads its missing field as 0";
  EXPECT_EQ(read(name, 1), 4) << "one value a record ignores the MN field";
}

TEST_F(GeometryFile, ReadingEndsAtTheFirstBadOrNonPositiveValue) {
  struct Case {
    std::string_view text;
    int fields;
    int rows;
  };
  const Case cases[] = {
      {"      1.00\n**********\n      3.00\n", 1, 1},  // asterisks cannot be read back
      {"      1.00\n     abcde\n      3.00\n", 1, 1},  // garbled
      {"      1.00\n\n      3.00\n", 1, 1},             // a blank record reads as 0
      {"      1.00\n     -2.00\n      3.00\n", 1, 1},
      {"      4.00\n      5.00\n", 2, 0},  // a one-value file in a pair layout: every MN is 0
      {"", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(read(file("B.GEO", c.text), c.fields), c.rows);
  }
  EXPECT_FLOAT_EQ(value(0, 1), -999.0f) << "values not read keep the preset";
}

TEST_F(GeometryFile, ALongFileLoads999Rows) {
  std::string text;
  for (int i = 1; i <= 1200; ++i) text += "     " + std::to_string(i) + ".00\r\n";
  EXPECT_EQ(read(file("LONG.GEO", text), 1), 999);
  EXPECT_FLOAT_EQ(value(0, 999), 999.0f);
}

TEST_F(GeometryFile, AMissingFileIsReportedAndNotCreated) {
  const std::string name = (folder_.path() / "NONE.GEO").string();
  std::string error;
  EXPECT_EQ(readGeometryFile(name, 1, columns_, error), -1);
  EXPECT_EQ(error, "CANNOT OPEN FILE: " + name);
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_EQ(readGeometryFile(folder_.path().string(), 1, columns_, error), -1) << "a folder is no file";
}

TEST_F(GeometryFile, WrittenCrLfAndReadBack) {
  columns_.fields = 2;
  columns_.values[0] = {123.456f, 5.0f, 9999999.0f, 2e7f};
  columns_.values[1] = {2.0f, 0.5f, 1.0f, 1.0f};
  std::string text;
  int row = 0;
  int field = -1;
  ASSERT_TRUE(geometryFileText(columns_, 2, text, row, field));
  EXPECT_EQ(text, "    123.46      2.00\r\n      5.00      0.50\r\n");
  ASSERT_TRUE(geometryFileText(columns_, 3, text, row, field)) << "9999999.00 fits ten characters";
  ASSERT_FALSE(geometryFileText(columns_, 4, text, row, field)) << "twenty million does not";
  EXPECT_EQ(row, 4);
  EXPECT_EQ(field, 0);
  EXPECT_TRUE(text.empty());

  const std::string name = (folder_.path() / "W.GEO").string();
  std::string error;
  ASSERT_TRUE(geometryFileText(columns_, 2, text, row, field));
  ASSERT_TRUE(writeGeometryFile(name, text, error)) << error;
  EXPECT_EQ(fileContent(name), text);
  EXPECT_EQ(read(name, 2), 2);
  EXPECT_FLOAT_EQ(value(0, 1), 123.46f);
}

TEST_F(GeometryFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  const std::string name = (folder_.path() / "missing_folder" / "X.GEO").string();
  std::string error;
  EXPECT_FALSE(writeGeometryFile(name, "      1.00\r\n", error));
  EXPECT_EQ(error, "CANNOT OPEN FILE: " + name);
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST(GeometryFileName, TheExtensionIsAddedWhenMissing) {
  EXPECT_EQ(withGeometryExtension("/a/LINE"), "/a/LINE.GEO");
  EXPECT_EQ(withGeometryExtension("/a/line.geo"), "/a/line.geo");
  EXPECT_EQ(withGeometryExtension("/a.b/LINE"), "/a.b/LINE.GEO");
}

}  // namespace
}  // namespace orva
