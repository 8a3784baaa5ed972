// Fuzz target of the grid's CSV reader: any bytes cut into lines of field values as WGridLoad cuts
// them must never crash, overrun or hang. And those values, written as WGridSave writes the cells
// of text columns (quoted, quotes doubled, CR LF line ends), must read back to the same lines of
// values.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seeds there (a file as WGridSave writes
// every kind of cell, one with carriage returns inside quoted fields, one with an unquoted comma
// and a last line without its line feed) and ends.

#include "fuzz/fuzz_input.h"
#include "toolkit/grid/grid_csv_text.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orva;

using CsvLines = std::vector<std::vector<std::string>>;

CsvLines csvLines(std::string_view contents) {
  CsvLines lines(1);
  for (std::size_t at = 0; at < contents.size();) {
    const CsvField field = nextCsvField(contents, at);
    lines.back().push_back(csvFieldValue(field));
    if (field.endsLine) lines.emplace_back();
  }
  lines.pop_back();  // the line begun after the last line end
  return lines;
}

std::string writtenText(const CsvLines& lines) {
  std::string text;
  for (const std::vector<std::string>& values : lines) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      text += csvTextField(values[k], false);
      text += k + 1 < values.size() ? "," : "\r\n";
    }
  }
  return text;
}

void writeSeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, std::string_view text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  };
  seed("every_kind.csv",
       "\"Text\",\"Integer\",\"Real\",\"Check\",\"Menu\"\r\n"
       "\"say \"\"hi\"\", ok\",7,\"2.50\",Yes,\"Beta\"\r\n"
       "\"\",,\"\",No,\r\n");
  seed("carriage_returns.csv", "\"ab\rcd\",7\r\n\"ef\r\",8\r\n");
  seed("unquoted.csv", "a,b c,\"d\"\nlast,line");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CsvLines lines = csvLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (csvLines(writtenText(lines)) != lines) std::abort();
  return 0;
}
