#pragma once
// A column import route's readings written by pandas, as a user's script writes them.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/column_import_routes.h"
#include "tests/shell/pandas_files.h"

namespace orva::testing_support {

// Python: the number a word of a route's line is, an int where it is written as one (pandas writes
// a column of ints without a point).
inline const std::string kNumberOfWord =
    "import re\ndef number(w):\n    return int(w) if re.fullmatch(r'[+-]?[0-9]+', w) else float(w)\n";

// A file of a route's readings: to_csv's arguments ("sep='\\t', decimal=','"), and whether every
// column is written as reals (as a spreadsheet's number format shows them), not only those of reals.
struct RoutePandasFile {
  std::filesystem::path file;
  std::string arguments;
  bool allReals = false;
};

// The route's six readings as a DataFrame under a heading c1, c2, ..., written by to_csv (without
// the index) into each file, in one run of Python.
inline void writeRouteWithPandas(const ColumnImportRoute& route, const std::vector<RoutePandasFile>& files) {
  std::string lines = "[";
  for (int i = 1; i <= kRoutePoints; ++i) {
    std::string line = route.row(i, 2.0f + 0.5f * static_cast<float>(i), false);
    line.erase(line.find_last_not_of(" \r\n") + 1);
    lines += "'" + line + "', ";
  }
  lines += "]";
  std::string code = kNumberOfWord + "rows = [[number(w) for w in l.split()] for l in " + lines + "]\n" +
                     "frame = pd.DataFrame(rows, columns=['c%d' % (k + 1) for k in range(len(rows[0]))])\n";
  for (const RoutePandasFile& f : files) {
    code += std::string(f.allReals ? "frame.astype(float)" : "frame") + ".to_csv('" + f.file.string() +
            "', index=False, " + f.arguments + ")\n";
  }
  writeWithPandas(files.front().file, code);
}

}  // namespace orva::testing_support
