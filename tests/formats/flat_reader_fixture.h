#pragma once
// The fixture of the flat reader tests: the flat file fixture with a sounding reader run on a file
// with its dialogs answered by script.

#include "formats/flat/flat_readers.h"
#include "tests/formats/flat_file_test.h"
#include "toolkit/dialog/dialogs.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace orva::testing_support {

class FlatReaderTest : public FlatFileTest {
 protected:
  // Runs the reader on the file with the dialogs answered by steps (one answer per dialog, in
  // order); cancel as the reader leaves it.
  bool run(FlatReader reader, SoundingRecord& s, const std::filesystem::path& file, const std::vector<int>& dialogs,
           const std::function<void(DialogScript&)>& steps) {
    return runWithFile(file, dialogs, steps, [&](bool& cancel) { reader(s, cancel); });
  }
  bool run(FlatReader reader, SoundingRecord& s, const std::filesystem::path& file, int dialog,
           const std::function<void(DialogScript&)>& steps) {
    return run(reader, s, file, std::vector<int>{dialog}, steps);
  }
  // The same with OK pressed.
  bool run(FlatReader reader, SoundingRecord& s, const std::filesystem::path& file, int dialog) {
    return run(reader, s, file, dialog, [](DialogScript& d) { d.press(kDialogButtonOk); });
  }
};

}  // namespace orva::testing_support
