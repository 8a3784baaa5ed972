// A control character between two digits of a number in a file written by the test: read as a
// blank it would split the number in two and move every value after it. Each import that splits
// lines into words refuses the line, naming its line and the byte's column, through the program's
// own menus with the dialogs answered by script: DC column files, XYZ surveys, EDI, TBL and LSG/LSI
// files (USF files: names_in_files_test.cpp).

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "formats/mt/edi_import.h"
#include "shell/shell.h"
#include "tests/shell/dc_import_script.h"
#include "tests/shell/scripted_session.h"
#include "tests/shell/xyz_dc_import_script.h"
#include "tests/support/mt_layouts.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using testing_support::kImportLsgLsi;
using testing_support::kImportTbl;

// Where a byte was put into a text: its line and column (from 1).
struct InsertedByte {
  int line = 0;
  int column = 0;
};

// Puts the byte between the first two digits that follow each other at or after from.
InsertedByte insertBetweenDigits(std::string& text, std::size_t from, char byte) {
  std::size_t at = from;
  while (at + 1 < text.size() && !(std::isdigit(static_cast<unsigned char>(text[at])) &&
                                   std::isdigit(static_cast<unsigned char>(text[at + 1])))) {
    ++at;
  }
  text.insert(at + 1, 1, byte);
  const std::size_t lineStart = text.rfind('\n', at) + 1;  // 0 on the first line
  return {static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1,
          static_cast<int>(at + 1 - lineStart) + 1};
}

std::string rightAligned(int number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - std::min(width, digits.size()), ' ') + digits;
}

// The start of the line after the first that holds the text.
std::size_t lineAfter(const std::string& text, std::string_view mark) {
  return text.find('\n', text.find(mark)) + 1;
}

// One import route: the command run on the file with its dialogs answered.
struct Route {
  const char* name;
  const char* file;
  std::function<std::string()> text;  // the file's text before the byte goes in
  std::function<std::size_t(const std::string&)> valueLine;  // where the value's line starts
  std::function<void(testing_support::ScriptedSession&, const fs::path&)> run;
  std::function<std::string(const InsertedByte&, const fs::path&)> message;  // the message for the file
};

void importMt(testing_support::ScriptedSession& session, int command, const fs::path& file) {
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.whileShown(testing_support::kRotationDialog).press(kDialogButtonOk);
  session.command(command, kRootWindow);
}

// "Control character 0x01 in column 14 splits a word of the line".
std::string splitText(const InsertedByte& p) {
  return "Control character 0x01 in column " + std::to_string(p.column) + " splits a word of the line";
}

// What the TBL and LSG/LSI imports say of the line.
std::string tblOrLsgMessage(const InsertedByte& p, const fs::path&) {
  return "LINE " + std::to_string(p.line) + ": " + splitText(p);
}

// pb23c as the EDI fixture holds it.
std::string pb23c() { return testing_support::fileContent(fs::absolute("fixtures/samples/mt/pb23c.edi")); }

MtCurves pb23cCurves() {
  std::ifstream edi(fs::absolute("fixtures/samples/mt/pb23c.edi"));
  return readEdiCurves(edi, 1).curves;
}

TEST(StrayBytesSession, EveryImportThatSplitsWordsRefusesAValueSplitByAControlCharacter) {
  const std::string ediText = pb23c();  // before the session's folder is current
  const MtCurves curves = pb23cCurves();
  const Route routes[] = {
      {"DC column file", "STRAY.TXT", [] { return std::string("a rho\n1 100\n2 110\n3 120\n"); },
       [](const std::string& t) { return lineAfter(t, "1 100"); },
       [](testing_support::ScriptedSession& s, const fs::path& f) {
         testing_support::importDc(s, f, {.arrayButton = testing_support::kWennerButton, .voltCurrent = false,
                                          .spacing = 1, .resistivity = 2});
       },
       [](const InsertedByte& p, const fs::path&) {
         return "Lines not read from STRAY.TXT:\r\nline " + std::to_string(p.line) + ", column " +
                std::to_string(p.column) + ": control character 0x01 inside word 2\r\nImport the other 2 rows?";
       }},
      {"XYZ survey", "STRAY.XYZ",
       [] {
         return std::string("/AB: 2 4 6 10\n/MN: 0.5 0.5 1 1\nLINE L1\n1000.0 1200.0 120.5 98.1 75.0 60.2\n"
                            "1050.0 1200.0 118.0 97.2 74.1 61.0\n");
       },
       [](const std::string& t) { return lineAfter(t, "60.2") + 14; },
       [](testing_support::ScriptedSession& s, const fs::path& f) { testing_support::importXyzDc(s, f); },
       [](const InsertedByte& p, const fs::path& f) {
         return "READ ERROR OR BAD DATA IN FILE " + f.string() + " LINE:" + rightAligned(p.line, 5) + "\r\n" +
                splitText(p) + ".\r\n1 station was read before it; the import adds none.";
       }},
      {"EDI", "STRAY.EDI", [&] { return ediText; }, [](const std::string& t) { return lineAfter(t, ">ZXYR"); },
       [](testing_support::ScriptedSession& s, const fs::path& f) {
         StandardDialogScript files;
         files.chooseFiles({f.string()});
         DialogScript script;
         script.next().press(kDialogButtonOk);  // "sequence number of data to read:"
         s.command(testing_support::kImportEdi, kRootWindow);
       },
       [](const InsertedByte& p, const fs::path&) {
         return "READ ERROR AT LINE " + rightAligned(p.line, 5) + " IN >ZXYR OF STRAY.EDI;" + splitText(p);
       }},
      {"TBL", "STRAY.TBL", [&] { return testing_support::tblFileOf(curves, "pb23c"); },
       [](const std::string& t) { return lineAfter(t, "N="); },
       [](testing_support::ScriptedSession& s, const fs::path& f) { importMt(s, kImportTbl, f); },
       tblOrLsgMessage},
      {"LSG", "STRAY.LSG", [&] { return testing_support::lsgFileOf(curves, "pb23c"); },
       [](const std::string& t) { return lineAfter(t, "FREQ"); },
       [](testing_support::ScriptedSession& s, const fs::path& f) { importMt(s, kImportLsgLsi, f); },
       tblOrLsgMessage},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    testing_support::ScriptedSession session;
    ASSERT_TRUE(session.start());
    std::string text = route.text();
    const InsertedByte place = insertBetweenDigits(text, route.valueLine(text), '\x01');
    const fs::path file = session.folder() / route.file;
    testing_support::writeWholeFile(file, text);
    MessageBoxScript boxes;
    boxes.answer(kAnswerCancel);
    route.run(session, file);
    EXPECT_TRUE(session.shell().Cancelled);
    ASSERT_EQ(boxes.shown().size(), 1u) << ::testing::PrintToString(session.boxTexts());
    EXPECT_EQ(boxes.shown()[0].text, route.message(place, file));
    EXPECT_EQ(session.shell().Database.NumSoundings, 0);
  }
}

}  // namespace
}  // namespace orva
