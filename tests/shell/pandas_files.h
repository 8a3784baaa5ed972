#pragma once
// Files written by pandas at test time, as a user's script or spreadsheet session writes them:
// Python code run by /usr/bin/python3 with csv, sys and pandas (as pd) imported and the file's path
// in `path`.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"

namespace orva::testing_support {

inline void writeWithPandas(const std::filesystem::path& file, const std::string& code) {
  const std::filesystem::path script = file.parent_path() / "write_with_pandas.py";
  writeWholeFile(script, "import csv, sys\nimport pandas as pd\npath = sys.argv[1]\n" + code);
  const ToolRun run = runTool("/usr/bin/python3 " + quoted(script) + " " + quoted(file), file.parent_path());
  ASSERT_EQ(run.status, 0) << run.err;
}

}  // namespace orva::testing_support
