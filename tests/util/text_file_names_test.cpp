/*
 * Checks the in-place edits that turn text into a usable file name and cut a path down to its
 * name. CleanFileName works on positions 1..n, while StripDirectory and BaseFileName take the
 * whole blank-padded field and keep its width.
 */
#include "util/text_file_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

struct CleanRow {
  const char* name;
  std::string text;
  int n;
  std::string_view expected;
};

// Nine signs and the codes below 32 are replaced one for one, so the length never changes; DEL and
// code-page letters stay.
TEST(CleanFileName, ReplacesWhatAFileNameMayNotHold) {
  const std::vector<CleanRow> rows = {
      {"a colon and a question mark", "a:b?c", 5, "a_b_c"},
      {"the nine forbidden signs", "<>\\/|:\"?*", 9, "_________"},
      {"control codes", std::string("a\tb\nc\x01", 6), 6, "a_b_c_"},
      {"code-page letters and DEL stay", "\xe9t\xe9\x7f", 4, "\xe9t\xe9\x7f"},
      {"ordinary signs stay", "a-b_c.d e'f", 11, "a-b_c.d e'f"},
      {"only 1..n", "a:b:c", 2, "a_b:c"},
      {"n of zero", "a:b", 0, "a:b"},
      {"n beyond the field", "a/b", 99, "a_b"},
  };
  for (CleanRow row : rows) {
    SCOPED_TRACE(row.name);
    CleanFileName(row.text, row.n, '_');
    EXPECT_EQ(row.text, row.expected);
  }
}

struct PathRow {
  const char* name;
  std::string path;
  std::string_view directoryStripped;
  std::string_view baseName;
};

// Both separators count whatever the style of the path, so "/data/a\b.ovr" gives "b.ovr". The base
// name ends at the first point after the last separator: "/a/b.c.d" gives "b", and the point in
// "/x.d/name" is ignored.
TEST(StripDirectoryAndBaseFileName, KeepTheNameAfterTheLastSeparator) {
  const std::vector<PathRow> rows = {
      {"a Windows path", "C:\\DATA\\LINE1.DAT   ", "LINE1.DAT           ", "LINE1               "},
      {"a Linux path", "/home/ann/line2.ovr  ", "line2.ovr            ", "line2                "},
      {"separators of both kinds, the last one counts", "C:\\x/y\\z.a", "z.a       ", "z         "},
      {"a Linux folder holding a backslash", "/data/a\\b.ovr", "b.ovr        ", "b            "},
      {"no separator", "LINE1.DAT ", "LINE1.DAT ", "LINE1     "},
      {"no separator and no point", "LINE1  ", "LINE1  ", "LINE1  "},
      {"a name with two points ends at the first", "/a/b.c.d", "b.c.d   ", "b       "},
      {"a path ending in a separator leaves nothing", "C:\\DATA\\", "        ", "        "},
      {"a separator as the last non-blank", "/tmp/   ", "        ", "        "},
      {"a point in a folder name does not count", "/x.d/name", "name     ", "name     "},
      {"a blank field", "     ", "     ", "     "},
  };
  for (const PathRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::string stripped = row.path;
    StripDirectory(stripped);
    EXPECT_EQ(stripped, row.directoryStripped);
    // Starts again from the full path, because BaseFileName has to remove the folder itself.
    std::string base = row.path;
    BaseFileName(base);
    EXPECT_EQ(base, row.baseName);
  }
}

}  // namespace
}  // namespace orva
