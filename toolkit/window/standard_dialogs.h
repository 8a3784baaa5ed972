#pragma once
// The system's open/save file dialog and colour chooser. Their answer is kept as the dialog
// result (dialogAnswers().lastResult, WDialogInfo code 4): 1 a file or colour chosen, 0 none.

#include "platform/qt/native_dialogs.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// File-dialog flag bits.
enum FileDialogFlag : int {
  kFileSave = 1,
  kFileAskReplaceOrCreate = 2,  // save: ask before replacing; open: offer to create
  kFileMissingFolderOk = 4,
  kFileChangeFolder = 8,        // the chosen file's folder becomes the current folder
  kFileSeveral = 16,            // open: several files
  kFileDefaultExtension = 32,
  kFileMustExist = 128,         // open: the file must exist
};

// The file dialog as the application calls it. The filter holds pairs of a description and a
// pattern list, each part ended by the separator, which is the filter's last character
// ("Data|*.DAT;*.TXT|"); a blank filter means none. The file name (a blank-padded field) gives
// the start folder and name and receives the choice; title blank: "Select File". The filter
// index (1-based) selects the first filter and receives the one chosen.
void WFileChoose(std::string_view filter, int flags, std::span<char> fileName, std::string_view title = {},
                 int* filterIndex = nullptr);

// The dialog itself: filter source -1 the filter text, n > 0 string resource n, 0 none. A name
// longer than the file-name field reports 1023; the name and index then keep their values.
void WSelectFile(int filterSource, std::string_view filter, int flags, std::span<char> fileName,
                 std::string_view title, int& filterIndex, int snapshot, int filterLength);

// An open dialog in which several files may be chosen (the flags' kFileSeveral is implied; the
// other bits as for WFileChoose): the full names of the files chosen, in the dialog's order, none
// when it was cancelled (the dialog result then 0, else 1). Names keep every character they have
// (blanks, "?" and "\\" included).
std::vector<std::string> chooseSeveralFiles(std::string_view filter, int flags, std::string_view title);

// The colour chooser (r + 256 g + 65536 b): result 1 chosen (colour and the 16 custom colours
// updated), 0 cancelled; error 0.
void YYChooseColour(int& colour, std::array<int, 16>& customColours, int& result, int& error, std::string_view title);

// Folder-browser flag bits.
enum FolderBrowserFlag : int {
  kFolderAcceptMissing = 4,  // a folder that does not exist is accepted as it is
  kFolderOfferCreate = 64,   // a folder that does not exist is offered to be made
};

// The folder browser: the system's folder dialog captioned title (title switch 1; any other value
// "Select Directory"), its edit field holding the directory (NUL-terminated in a field of 260).
// OK takes the path the edit field names: a folder is accepted; where nothing is, with
// kFolderOfferCreate the person is asked "Create Directory?" and the folder made (No, or a failure
// told in "Error", keeps the browser open), with kFolderAcceptMissing alone the path is accepted as
// it is, and otherwise "Invalid Directory" keeps the browser open; so does anything else there, or
// a path longer than the field holds. result 1 with the accepted path in directory, 2 when the
// browser was cancelled (directory kept).
void YYBrowseFolder(int titleSwitch, int& result, int flags, std::span<char> directory, std::string_view title);

// A folder browser as it was put to the system's dialog.
struct FolderBrowseRequest {
  std::string title;
  std::string folder;
};

// A file dialog as the caller asked for it: the filter text, the flags and the title (trimmed).
struct FileChooseRequest {
  std::string filter;
  int flags = 0;
  std::string title;
};

// Answers file dialogs and colour choosers from a script while it lives, and records each
// request. With no answer queued, a dialog is cancelled. Without a script, dialogs on Qt's
// offscreen platform are cancelled too, since nobody could answer them.
class StandardDialogScript {
 public:
  StandardDialogScript();
  ~StandardDialogScript();
  StandardDialogScript(const StandardDialogScript&) = delete;
  StandardDialogScript& operator=(const StandardDialogScript&) = delete;

  // Choose these files (full names) with this filter (1-based) at the next file dialog.
  void chooseFiles(std::vector<std::string> files, int filterIndex = 1);
  void cancelFileDialog();
  // Choose this colour at the next colour chooser (nullopt: cancel).
  void chooseColour(std::optional<int> colour);
  // At the next folder browser, OK with each of these paths in its edit field in turn, until one
  // is accepted; then Cancel.
  void browseFolder(std::vector<std::string> paths);

  // Drops the answers queued and the dialogs recorded.
  void clear();

  // The dialogs shown: as asked for, and as put to the system's dialog.
  const std::vector<FileChooseRequest>& shown() const { return asked_; }
  const std::vector<platform::FileDialogRequest>& fileDialogs() const { return fileRequests_; }
  const std::vector<FolderBrowseRequest>& folderBrowsers() const { return folderRequests_; }

  platform::FileDialogResult answerFile(const FileChooseRequest& asked, const platform::FileDialogRequest& request);
  std::optional<int> answerColour();
  std::optional<std::string> answerFolder(const FolderBrowseRequest& request,
                                          const std::function<bool(const std::string&)>& accept);

 private:
  std::vector<platform::FileDialogResult> fileAnswers_;
  std::size_t nextFile_ = 0;
  std::vector<std::optional<int>> colourAnswers_;
  std::size_t nextColour_ = 0;
  std::vector<FileChooseRequest> asked_;
  std::vector<platform::FileDialogRequest> fileRequests_;
  std::vector<std::vector<std::string>> folderAnswers_;
  std::size_t nextFolder_ = 0;
  std::vector<FolderBrowseRequest> folderRequests_;
  StandardDialogScript* previous_;
};

}  // namespace orva
