// Message boxes and file dialogs: the system's own dialogs answered by a scripted person, and the
// toolkit's file dialog with its scripted answers.

#include "tests/support/temporary_folder.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/platform_message_box.h"
#include "toolkit/window/standard_dialogs.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::TemporaryFolder;
using testing_support::WindowTest;

// Checks message boxes, file dialogs, the colour chooser and the folder browser at two levels. The
// platform tests queue an answer, show the system's own dialog and then compare both its result
// and what a SeenDialog recorded of its looks. The toolkit tests put a StandardDialogScript or
// MessageBoxScript in place first, call the W or YY routine, and check the request it made and the
// values it gave back. In both cases the answer must be queued before the call, as the call
// returns only when the dialog is over. The fixture opens a root window for all of them.
constexpr int kErrorVariableTooSmall = 1023;

class StandardDialogs : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot();
  }
  void TearDown() override {
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(startFolder_);
    WindowTest::TearDown();
  }
  // Taken when the fixture is constructed, which is before SetUp and the test body run.
  std::filesystem::path startFolder_ = std::filesystem::current_path();
};

// Sends the arguments through WMessageBox while a script catches the box, then converts the caught
// request for the platform. The tests thus use the toolkit's own mapping of button sets and
// defaults. The script ends with this function, so a box shown afterwards is the real one.
platform::NativeBoxRequest boxRequest(int buttons, int defaultButton) {
  MessageBoxScript script;  // learns how the toolkit maps the arguments
  WMessageBox(buttons, kIconQuestion, defaultButton, "Store the sounding?", "Tavrolen Library Message");
  return nativeBoxRequest(script.shown().front());
}

TEST_F(StandardDialogs, TheSystemMessageBoxShowsItsButtonsAndDefaultAndGivesTheAnswerPressed) {
  // The two numbers are the toolkit's button set and default; the rest is what a person would see
  // and the answer expected for the caption pressed. In set 3, default 0 makes No the default and
  // default 1 makes Yes the default, while pressing Yes gives 1 and No gives 2.
  struct Row {
    const char* name;
    int buttons;
    int defaultButton;
    std::vector<std::string> captions;  // in any order
    std::string expectedDefault;
    std::string pressed;
    int answer;
  };
  const Row rows[] = {
      {"Yes/No with default 0: No is the default, Yes gives 1", 3, 0, {"Yes", "No"}, "No", "Yes", 1},
      {"Yes/No: No gives 2", 3, 1, {"Yes", "No"}, "Yes", "No", 2},
      {"Abort/Retry/Ignore with default 1: Retry, Ignore gives 0", 5, 1, {"Abort", "Retry", "Ignore"}, "Retry", "Ignore", 0},
      {"Abort gives 2", 5, 1, {"Abort", "Retry", "Ignore"}, "Retry", "Abort", 2},
      {"set 7 shows only OK", 7, 2, {"OK"}, "OK", "OK", 1},
      {"Yes/No/Cancel: Cancel gives 0", 4, 9, {"Yes", "No", "Cancel"}, "Cancel", "Cancel", 0},
  };
  for (const Row& row : rows) {
    platform::SeenDialog seen;
    // Queued first although boxRequest also raises a box while the next line is evaluated: that
    // one is caught by its script.
    platform::answerNextMessageBox(row.pressed, &seen);
    EXPECT_EQ(platform::showNativeMessageBox(boxRequest(row.buttons, row.defaultButton)), row.answer) << row.name;
    std::vector<std::string> shown = seen.buttons;
    std::vector<std::string> expected = row.captions;
    // Both lists are sorted because the order of buttons in a box is left to the platform's style.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected) << row.name;
    EXPECT_EQ(seen.defaultButton, row.expectedDefault) << row.name;
    EXPECT_EQ(seen.title, "Tavrolen Library Message") << row.name;
    EXPECT_EQ(seen.text, "Store the sounding?") << row.name;
  }
}

TEST_F(StandardDialogs, TheSystemFileDialogShowsFiltersAndFolderAndReturnsTheChosenFile) {
  TemporaryFolder folder;
  std::ofstream(folder.path() / "LINE1.XYZ") << "1 2 3\n";
  platform::FileDialogRequest request;
  request.folder = folder.path().string();
  request.title = "Select File";
  request.filters = {{"ASCII XYZ-Format Data File", {"*.XYZ", "*.TXT"}}};
  request.mustExist = true;
  platform::SeenDialog seen;
  platform::answerNextFileDialog((folder.path() / "LINE1.XYZ").string(), &seen);
  const platform::FileDialogResult result = platform::runNativeFileDialog(request);
  ASSERT_TRUE(result.chosen);
  ASSERT_EQ(result.files.size(), 1u);
  // The dialog gives the path with symbolic links resolved, so the expected one is made canonical
  // too; a temporary folder may lie behind a link.
  EXPECT_EQ(std::filesystem::path(result.files[0]), std::filesystem::canonical(folder.path() / "LINE1.XYZ"));
  // Filters count from 1, so the single filter has index 1.
  EXPECT_EQ(result.filterIndex, 1);
  EXPECT_EQ(seen.title, "Select File");
  EXPECT_EQ(seen.filters, std::vector<std::string>{"ASCII XYZ-Format Data File (*.XYZ *.TXT)"});
  EXPECT_EQ(std::filesystem::path(seen.folder), std::filesystem::canonical(folder.path()));
  EXPECT_FALSE(seen.save);

  // An empty answer stands for Cancel, and no record of the dialog is asked for.
  platform::answerNextFileDialog("", nullptr);
  EXPECT_FALSE(platform::runNativeFileDialog(request).chosen) << "cancelled";
}

// A file named with letters beyond ASCII, in a folder so named, comes back as the file system
// spells it, so the name opens the file chosen (given back as Windows-1252, "S\xFCd.OVP" named no
// file and "\u0141\u00f3d\u017a" came back as "?\xF3d?").
TEST_F(StandardDialogs, TheFileDialogGivesTheChosenNameAsTheFileSystemSpellsIt) {
  TemporaryFolder top;
  const std::filesystem::path folder = top.path() / "Gr\u00f6\u00dfe";
  std::filesystem::create_directory(folder);
  for (const std::string name : {"S\u00fcd.OVP", "A\u00f1il.OVP", "\u0141\u00f3d\u017a.OVP"}) {
    SCOPED_TRACE(name);
    // The file holds its own name, so reading it through the returned path shows that this very
    // file was opened.
    std::ofstream(folder / name) << name;
    platform::FileDialogRequest request;
    request.folder = folder.string();
    request.mustExist = true;
    platform::SeenDialog seen;
    platform::answerNextFileDialog((folder / name).string(), &seen);
    const platform::FileDialogResult result = platform::runNativeFileDialog(request);
    ASSERT_TRUE(result.chosen);
    ASSERT_EQ(result.files.size(), 1u);
    // Only the folder is made canonical; the name is appended as it was written, so any change of
    // its spelling would show.
    EXPECT_EQ(result.files[0], (std::filesystem::canonical(folder) / name).string());
    EXPECT_EQ(seen.folder, std::filesystem::canonical(folder).string());
    std::ifstream chosen(result.files[0]);
    std::string content;
    std::getline(chosen, content);
    EXPECT_EQ(content, name);
  }
}

// Files whose names are not UTF-8 (Latin-1 "S\xFCd.OVP"), which Qt leaves out of its own list, are
// listed below it as Windows-1252 when they match the filter, and the one named is given back as
// the file system spells it, so it opens; a UTF-8 name spelt alike keeps its own file.
TEST_F(StandardDialogs, TheOpenDialogListsFilesWhoseNamesAreNotUtf8AndGivesTheOneChosen) {
  TemporaryFolder folder;
  // The literal is split because a hexadecimal escape takes in all the hex digits that follow, and
  // the d would become part of it.
  const std::string latin1 = "S\xFC" "d.OVP";
  // Two names outside UTF-8 match the filter, one has the wrong extension and one is plain ASCII,
  // so both reasons for leaving a file out of the extra list are covered.
  for (const std::string& name : {latin1, std::string("B\xE4r.OVP"), std::string("S\xFC" "d.TXT"), std::string("Nord.OVP")}) {
    std::ofstream(folder.path() / name) << name;
  }
  platform::FileDialogRequest request;
  request.folder = folder.path().string();
  request.mustExist = true;
  request.filters = {{"Database", {"*.OVP"}}};
  platform::SeenDialog seen;
  platform::answerNextFileDialog((folder.path() / latin1).string(), &seen);  // typed as the list shows it
  platform::FileDialogResult result = platform::runNativeFileDialog(request);
  // Sorted by name: the B file comes before the S file, though it was made after it. The .TXT file
  // fails the filter, and Nord.OVP is valid UTF-8 and so belongs to the ordinary list.
  EXPECT_EQ(seen.namesOutsideUtf8, (std::vector<std::string>{"B\xE4r.OVP", latin1}));
  ASSERT_TRUE(result.chosen);
  ASSERT_EQ(result.files.size(), 1u);
  EXPECT_EQ(result.files[0], (std::filesystem::canonical(folder.path()) / latin1).string());
  std::ifstream chosen(result.files[0]);
  std::string content;
  std::getline(chosen, content);
  EXPECT_EQ(content, latin1);

  // Now two files look alike when shown: one spells the second letter as the byte FC, the other as
  // C3 BC. Typing the UTF-8 form must give the UTF-8 file, not its Latin-1 neighbour.
  std::ofstream(folder.path() / "S\u00fcd.OVP") << "utf-8";
  platform::answerNextFileDialog((folder.path() / "S\u00fcd.OVP").string(), nullptr);
  result = platform::runNativeFileDialog(request);
  ASSERT_EQ(result.files.size(), 1u);
  EXPECT_EQ(result.files[0], (std::filesystem::canonical(folder.path()) / "S\u00fcd.OVP").string());
}

TEST_F(StandardDialogs, TheFileDialogSplitsTheFilterAtItsLastCharacterAndDefaultsItsTitle) {
  // The last character of the filter text is its separator. With a bar at the end, *.XYZ;*.TXT is
  // one field that splits into two patterns; with a semicolon at the end, the semicolon parts
  // description and pattern instead.
  struct Row {
    const char* name;
    std::string filter;
    std::vector<std::pair<std::string, std::vector<std::string>>> expected;
  };
  const Row rows[] = {
      {"one pair of two patterns", "ASCII XYZ-Format Data File|*.XYZ;*.TXT|", {{"ASCII XYZ-Format Data File", {"*.XYZ", "*.TXT"}}}},
      {"two pairs", "Data|*.DAT|All|*.*|", {{"Data", {"*.DAT"}}, {"All", {"*.*"}}}},
      {"a semicolon as separator keeps lists whole", "Data;*.DAT;", {{"Data", {"*.DAT"}}}},
      {"a blank filter is none", "     ", {}},
  };
  for (const Row& row : rows) {
    StandardDialogScript script;
    FixedText<80> name;
    // The title is blank on purpose, so that the default title is what the request must carry.
    WFileChoose(row.filter, 42, name, "   ");
    ASSERT_EQ(script.fileDialogs().size(), 1u) << row.name;
    const platform::FileDialogRequest& shown = script.fileDialogs().front();
    EXPECT_EQ(shown.filters, row.expected) << row.name;
    EXPECT_EQ(shown.title, "Select File") << row.name;
    EXPECT_FALSE(shown.save) << row.name;
    EXPECT_TRUE(shown.offerCreate) << row.name << ": mask 42 offers to create";
  }
}

TEST_F(StandardDialogs, TheFileDialogStartsInTheFolderOfTheNameOrInTheCurrentFolder) {
  // No answer is queued: the script still records the request of each call, which is all that is
  // compared here.
  StandardDialogScript script;
  FixedText<80> name("/data/survey/AREA1.OVP");
  WFileChoose("", 47, name);
  FixedText<80> bare("AREA2.OVP");
  WFileChoose("", 47, bare);
  FixedText<80> atRoot("/AREA3.OVP");
  WFileChoose("", 47, atRoot);
  FixedText<80> windowsMade("survey\\line 2\\AREA4.OVP");
  WFileChoose("", 47, windowsMade);
  // Asserted first because the checks below index the list up to 3.
  ASSERT_EQ(script.fileDialogs().size(), 4u);
  EXPECT_EQ(script.fileDialogs()[0].folder, "/data/survey");
  EXPECT_EQ(script.fileDialogs()[0].name, "AREA1.OVP");
  // Mask 47 has the bits 1 and 4 on top of those in 42; with it the dialog is one for saving that
  // asks before replacing a file, whereas 42 above gave an opening one.
  EXPECT_TRUE(script.fileDialogs()[0].save);
  EXPECT_TRUE(script.fileDialogs()[0].confirmReplace);
  EXPECT_EQ(script.fileDialogs()[1].folder, std::filesystem::current_path().string());
  EXPECT_EQ(script.fileDialogs()[1].name, "AREA2.OVP");
  // The folder of a name directly under the root is the slash itself, not an empty text.
  EXPECT_EQ(script.fileDialogs()[2].folder, "/");
  EXPECT_EQ(script.fileDialogs()[2].name, "AREA3.OVP");
  // Backslashes are taken as folder separators and come out as slashes; the folder stays relative,
  // as it was given.
  EXPECT_EQ(script.fileDialogs()[3].folder, "survey/line 2");
  EXPECT_EQ(script.fileDialogs()[3].name, "AREA4.OVP");
}

TEST_F(StandardDialogs, AChosenFileFillsTheNameAndIndexAndCancelLeavesBothWithoutAReport) {
  StandardDialogScript script;
  // Answers are used in the order queued: the first call gets the file and filter 2, the second is
  // cancelled.
  script.chooseFiles({"/data/LINE7.XYZ"}, 2);
  script.cancelFileDialog();
  FixedText<80> name("OLD.XYZ");
  int index = 1;
  // 42 without bit 8 leaves 34. The chosen file need not exist in this test, as the answer is
  // scripted.
  WFileChoose("Data|*.DAT|XYZ|*.XYZ|", 42 & ~8, name, "Import", &index);
  EXPECT_EQ(dialogAnswers().lastResult, 1);
  EXPECT_EQ(name.trimmed(), "/data/LINE7.XYZ");
  EXPECT_EQ(index, 2);
  WFileChoose("Data|*.DAT|XYZ|*.XYZ|", 42 & ~8, name, "Import", &index);
  EXPECT_EQ(dialogAnswers().lastResult, 0);
  // Still the file of the first call: a cancelled dialog gives the result 0 and touches neither
  // variable, and it does not count as an error.
  EXPECT_EQ(name.trimmed(), "/data/LINE7.XYZ");
  EXPECT_EQ(index, 2);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(StandardDialogs, SeveralFilesComeBackAsFolderAndNamesSeparatedByNuls) {
  StandardDialogScript script;
  script.chooseFiles({"/data/a.dat", "/data/b.dat"});
  FixedText<80> name;
  // Mask 58 is 42 plus 16; with it several files may come back in the one field.
  WFileChoose("Data|*.DAT|", 58, name);
  EXPECT_EQ(dialogAnswers().lastResult, 1);
  // The length is given because the text holds NULs, at which a plain literal would end: 5
  // characters of folder, 5 and 5 of names and 2 NULs between them make 17.
  EXPECT_EQ(name.trimmed(), std::string_view("/data\0a.dat\0b.dat", 17));
}

TEST_F(StandardDialogs, ANameLongerThanTheFieldReports1023AndLeavesTheField) {
  StandardDialogScript script;
  script.chooseFiles({"/a/rather/long/folder/name/FILE.OVP"});
  // The chosen path has 35 characters and the field holds 10. The name is refused whole rather
  // than cut, and the result is 0 as after a cancel.
  FixedText<10> name("KEEP");
  WFileChoose("", 42, name);
  EXPECT_EQ(lastError(), kErrorVariableTooSmall);
  EXPECT_EQ(dialogAnswers().lastResult, 0);
  EXPECT_EQ(name.trimmed(), "KEEP");
}

// Even with no script in place the call must return by itself, or a test run without a screen
// would hang here.
TEST_F(StandardDialogs, WithoutAScriptNobodyOnTheOffscreenPlatformAnswersSoTheDialogIsCancelled) {
  FixedText<80> name("KEEP");
  WFileChoose("", 42, name);
  EXPECT_EQ(dialogAnswers().lastResult, 0);
  EXPECT_EQ(name.trimmed(), "KEEP");
}

TEST_F(StandardDialogs, TheColourChooserTakesItsScriptedAnswer) {
  StandardDialogScript script;
  script.chooseColour(0x123456);
  script.chooseColour(std::nullopt);
  int colour = 0;
  std::array<int, 16> custom{};
  // Result and error start at -1, so the zeros expected later must have been written by the call.
  int result = -1;
  int error = -1;
  YYChooseColour(colour, custom, result, error, "Pen colour");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(colour, 0x123456);
  YYChooseColour(colour, custom, result, error, "Pen colour");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(colour, 0x123456);
}

// The text of a NUL-terminated field.
std::string untilNul(const std::vector<char>& field) { return std::string(field.begin(), std::find(field.begin(), field.end(), '\0')); }

// Each row types paths into a scripted browser and answers the boxes that follow. Result 1 means a
// folder was accepted and 2 that the browser was cancelled, which leaves the caller's START in
// place. Flag 4 accepts a missing folder unmade and flag 64 offers to make it; with both set, a No
// to that offer is final for the typed path.
TEST_F(StandardDialogs, TheFolderBrowserAcceptsAFolderAndAsksOrRefusesWhereThereIsNone) {
  const TemporaryFolder folder;
  const std::string existing = (folder.path() / "LINE1").string();
  const std::string missing = (folder.path() / "NEW" / "LINE2").string();
  const std::string file = (folder.path() / "F.TXT").string();
  std::filesystem::create_directory(existing);
  std::ofstream(file) << "x";
  const std::string notExist = "The specified directory does not exist.\rSpecify a valid directory.";
  const std::string notFolder = "The specified path is not a valid directory name.\rSpecify a valid directory.";
  const std::string create = "The specified directory does not exist.\rDo you wish to create it?";
  const std::string failed = "An error occurred creating\rthe specified directory.";
  // Once the typed paths are used up the browser is cancelled, so a row whose paths are all
  // refused ends with result 2. In the last row the capacity equals the path's length, which
  // leaves no place for the closing NUL, and the path is refused.
  struct Row {
    const char* name;
    int flags;
    std::vector<std::string> typed;  // the edit field's text at each OK; Cancel after them
    std::vector<int> answers;        // to the boxes
    std::size_t capacity;
    int result;
    std::string directory;           // afterwards
    std::vector<std::string> boxes;  // title: text
    bool madeMissing;
  };
  const Row rows[] = {
      {"a folder is accepted", 0, {existing}, {}, 260, 1, existing, {}, false},
      {"a missing folder is refused, then a folder accepted", 0, {missing, existing}, {}, 260, 1, existing,
       {"Invalid Directory: " + notExist}, false},
      {"a file is no folder, even with both flags", 4 | 64, {file}, {}, 260, 2, "START", {"Invalid Directory: " + notFolder},
       false},
      {"4: a missing folder is accepted as it is", 4, {missing}, {}, 260, 1, missing, {}, false},
      {"64: Yes makes the folder", 64, {missing}, {kAnswerOk}, 260, 1, missing, {"Create Directory?: " + create}, true},
      {"64: No keeps the browser open, and 4 does not accept then", 4 | 64, {missing}, {kAnswerNo}, 260, 2, "START",
       {"Create Directory?: " + create}, false},
      {"64: a folder that cannot be made", 64, {file + "/SUB"}, {kAnswerOk}, 260, 2, "START",
       {"Create Directory?: " + create, "Error: " + failed}, false},
      {"a path longer than the field holds", 0, {existing}, {}, existing.size(), 2, "START",
       {"Invalid Directory: " + notFolder}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StandardDialogScript script;
    script.browseFolder(row.typed);
    MessageBoxScript boxes;
    for (const int answer : row.answers) boxes.answer(answer);
    std::vector<char> directory(row.capacity, '\0');
    // The rest of the field is already NUL, so these five characters are a terminated text.
    std::copy_n("START", 5, directory.begin());
    int result = 0;
    // With 0 as the first argument the title passed is not used; the browser shows Select
    // Directory. The call with 1 below uses its title, without the trailing blanks.
    YYBrowseFolder(0, result, row.flags, directory, "ignored");
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(untilNul(directory), row.directory);
    std::vector<std::string> shown;
    for (const MessageBoxRequest& box : boxes.shown()) shown.push_back(box.title + ": " + box.text);
    EXPECT_EQ(shown, row.boxes);
    for (const MessageBoxRequest& box : boxes.shown()) {
      EXPECT_EQ(box.icon, box.title == "Create Directory?" ? kIconQuestion : kIconExclamation);
      EXPECT_EQ(box.buttons, box.title == "Create Directory?" ? kButtonsYesNo : kButtonsOk);
    }
    // The missing folder lies two levels down, so making it means making NEW as well.
    EXPECT_EQ(std::filesystem::is_directory(missing), row.madeMissing);
    // Removed so that the missing folder is missing again for the next row: the one answered with
    // Yes has just made it, and the one answered with No comes straight after.
    std::filesystem::remove_all(folder.path() / "NEW");
    ASSERT_EQ(script.folderBrowsers().size(), 1u);
    EXPECT_EQ(script.folderBrowsers()[0].title, "Select Directory");
    EXPECT_EQ(script.folderBrowsers()[0].folder, "START");
  }

  StandardDialogScript script;
  std::vector<char> directory(260, '\0');
  int result = 0;
  YYBrowseFolder(1, result, 0, directory, "Survey folder   ");
  EXPECT_EQ(result, 2) << "no answer: cancelled";
  ASSERT_EQ(script.folderBrowsers().size(), 1u);
  EXPECT_EQ(script.folderBrowsers()[0].title, "Survey folder");
}

TEST_F(StandardDialogs, TheSystemFolderBrowserShowsTheFolderAndPutsTheTypedPathToItsCheck) {
  const TemporaryFolder folder;
  // The temporary folder is made canonical before LINE1 is added, because canonical fails on a
  // path that does not exist yet.
  const std::filesystem::path existing = std::filesystem::canonical(folder.path()) / "LINE1";
  std::filesystem::create_directory(existing);
  std::vector<std::string> checked;
  // Stands in for the caller's check: it notes each path put to it, and a false answer keeps the
  // browser open for the next typed path.
  const auto accept = [&](const std::string& path) {
    checked.push_back(path);
    return std::filesystem::is_directory(path);
  };
  platform::SeenDialog seen;
  // LINE2 does not exist and is refused; the second path is accepted and ends the dialog.
  platform::answerNextFolderDialog({"LINE2", existing.string()}, &seen);
  const std::optional<std::string> chosen = platform::runNativeFolderDialog("Survey folder", existing.string(), accept);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, existing.string());
  EXPECT_EQ(checked, (std::vector<std::string>{(existing.parent_path() / "LINE2").string(), existing.string()}))
      << "a name typed alone lies in the folder shown; the first was refused and the browser stayed open";
  EXPECT_EQ(seen.title, "Survey folder");
  EXPECT_EQ(seen.folder, existing.parent_path().string()) << "the folder's own folder is shown, the folder selected";
  EXPECT_EQ(seen.text, existing.string());
  EXPECT_TRUE(seen.okEnabled);

  // A folder that does not exist: its nearest folder that does is shown, OK still offered.
  platform::answerNextFolderDialog({}, &seen);
  checked.clear();
  // With nothing typed the browser is cancelled, so the check must not be called. The path
  // LINE1/A/B is missing from A on, which makes LINE1 the folder shown, while the edit field keeps
  // the whole path.
  EXPECT_FALSE(platform::runNativeFolderDialog("Survey folder", (existing / "A" / "B").string(), accept).has_value());
  EXPECT_TRUE(checked.empty()) << "cancelled";
  EXPECT_EQ(seen.folder, existing.string());
  EXPECT_EQ(seen.text, (existing / "A" / "B").string());
  EXPECT_TRUE(seen.okEnabled);
}

}  // namespace
}  // namespace orva
