/*
 * Runs the file, folder and colour dialogs and hands their answers back through the caller's own
 * fields. WFileChoose narrows its arguments and calls WSelectFile; that routine and
 * chooseSeveralFiles both go through askFileDialog, which turns flags, start name and filter text
 * into one request. Each kind of dialog asks a living StandardDialogScript first, then tells of a
 * cancellation when nobody watches, and otherwise turns to the native dialog unless the GUI is
 * headless. A cancelled file or folder dialog leaves the caller's name or folder as it was. The
 * file routines also keep their outcome in the shared dialogAnswers().
 */
#include "toolkit/window/standard_dialogs.h"

#include "platform/qt/gui_application.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/unattended_dialogs.h"
#include "toolkit/window/menus.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace orva {

namespace {

constexpr std::size_t kMostFilterCharacters = 1000;
constexpr std::size_t kMostTitleCharacters = 260;
constexpr std::string_view kDefaultTitle = "Select File";

// Returns a reference to the one static pointer, so the script's constructor and destructor can
// assign through it; null means no script lives.
StandardDialogScript*& activeDialogScript() {
  static StandardDialogScript* script = nullptr;
  return script;
}

// Pairs of description and patterns; the separator is the text's last character.
std::vector<std::pair<std::string, std::vector<std::string>>> filterPairs(std::string_view text) {
  std::vector<std::pair<std::string, std::vector<std::string>>> pairs;
  if (text.empty()) return pairs;
  // For "Data|*.DAT;*.TXT|" the separator is '|', the parts are "Data" and "*.DAT;*.TXT", and the
  // result is one pair with two patterns.
  const char separator = text.back();
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != separator) continue;
    parts.emplace_back(text.substr(start, k - start));
    start = k + 1;
  }
  // Steps by two and needs both halves, so a description left without a pattern list is dropped.
  for (std::size_t k = 0; k + 1 < parts.size(); k += 2) {
    std::vector<std::string> patterns;
    std::string_view list = parts[k + 1];
    while (!list.empty()) {
      const std::size_t end = std::min(list.find(';'), list.size());
      if (end > 0) patterns.emplace_back(list.substr(0, end));
      // At the last pattern end equals the list's size; the min keeps remove_prefix from going
      // past the end, and the emptied list ends the loop.
      list.remove_prefix(std::min(end + 1, list.size()));
    }
    pairs.emplace_back(parts[k], std::move(patterns));
  }
  return pairs;
}

// Writes text blank-padded into the field; false (the field untouched) when it does not fit.
bool putField(std::span<char> field, std::string_view text) {
  // A text exactly as long as the field fits, since the field is blank-padded and needs no
  // terminator.
  if (text.size() > field.size()) return false;
  for (std::size_t k = 0; k < field.size(); ++k) field[k] = k < text.size() ? text[k] : ' ';
  return true;
}

// Cuts at the last '/', so "/data/a.txt" gives "/data"; a name without one gives an empty text.
std::string folderOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// The folder of the given name, whose last separator is at split: "/" for a name at the root, the
// current folder for a name without one.
std::string folderOfGivenName(std::string_view name, std::size_t split) {
  if (split == std::string_view::npos) {
    // With the error code a failed lookup yields an empty path instead of throwing.
    std::error_code error;
    return std::filesystem::current_path(error).string();
  }
  if (split == 0) return std::string(1, '/');
  std::string folder(name.substr(0, split));
  // Both separators are accepted on input but '/' is handed on: "data\in\a.dat" is cut at 7 and
  // becomes "data/in".
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder;
}

// One file: its full name; several: the folder, a NUL, and the names separated by NULs.
std::string chosenText(const platform::FileDialogResult& result, bool several) {
  // Needs at least one file, which WSelectFile checks first. A single choice keeps its full name
  // even when several were allowed.
  if (!several || result.files.size() < 2) return result.files.front();
  std::string text = folderOf(result.files.front());
  for (const std::string& file : result.files) {
    text.push_back('\0');
    // The files "/d/a.txt" and "/d/b.txt" give "/d", NUL, "a.txt", NUL, "b.txt". For a name
    // without a slash npos + 1 wraps to 0, which keeps it whole.
    text += file.substr(file.find_last_of('/') + 1);
  }
  return text;
}

}  // namespace

// Scripts nest: the new one answers until its destructor puts the previous one back, so they must
// end in the reverse order of their creation.
StandardDialogScript::StandardDialogScript() : previous_(activeDialogScript()) { activeDialogScript() = this; }

StandardDialogScript::~StandardDialogScript() { activeDialogScript() = previous_; }

void StandardDialogScript::chooseFiles(std::vector<std::string> files, int filterIndex) {
  platform::FileDialogResult answer;
  // An empty list counts as a cancelled dialog.
  answer.chosen = !files.empty();
  answer.files = std::move(files);
  answer.filterIndex = filterIndex;
  fileAnswers_.push_back(std::move(answer));
}

void StandardDialogScript::cancelFileDialog() { fileAnswers_.emplace_back(); }

void StandardDialogScript::chooseColour(std::optional<int> colour) { colourAnswers_.push_back(colour); }

void StandardDialogScript::clear() {
  fileAnswers_.clear();
  // The position goes back with the emptied queue; otherwise answers queued afterwards would be
  // skipped.
  nextFile_ = 0;
  colourAnswers_.clear();
  nextColour_ = 0;
  asked_.clear();
  fileRequests_.clear();
}

platform::FileDialogResult StandardDialogScript::answerFile(const FileChooseRequest& asked,
                                                            const platform::FileDialogRequest& request) {
  asked_.push_back(asked);
  fileRequests_.push_back(request);
  // Answers are taken by position and stay in the vector; once they run out, a default-built
  // result stands for cancel.
  platform::FileDialogResult answer = nextFile_ < fileAnswers_.size() ? fileAnswers_[nextFile_++] : platform::FileDialogResult{};
  // Without filters there is none to have chosen, so the scripted index is overridden with 0.
  if (request.filters.empty()) answer.filterIndex = 0;
  return answer;
}

std::optional<int> StandardDialogScript::answerColour() {
  return nextColour_ < colourAnswers_.size() ? colourAnswers_[nextColour_++] : std::nullopt;
}

void StandardDialogScript::browseFolder(std::vector<std::string> paths) { folderAnswers_.push_back(std::move(paths)); }

std::optional<std::string> StandardDialogScript::answerFolder(const FolderBrowseRequest& request,
                                                              const std::function<bool(const std::string&)>& accept) {
  folderRequests_.push_back(request);
  if (nextFolder_ >= folderAnswers_.size()) return std::nullopt;
  // One queued list serves one browser and is used up even when none of its paths is accepted.
  // accept may show message boxes for each path it refuses.
  for (const std::string& path : folderAnswers_[nextFolder_++]) {
    if (accept(path)) return path;
  }
  return std::nullopt;
}

void WFileChoose(std::string_view filter, int flags, std::span<char> fileName, std::string_view title, int* filterIndex) {
  // Works on a local copy, because the caller may pass no index; the first filter is then
  // selected.
  int index = filterIndex != nullptr ? *filterIndex : 1;
  const std::string_view trimmedFilter = trimmedText(filter);
  const std::size_t length = std::min(trimmedFilter.size(), kMostFilterCharacters);
  WSelectFile(-1, trimmedFilter.substr(0, length), flags, fileName, title.substr(0, std::min(title.size(), kMostTitleCharacters)),
              index, 1, static_cast<int>(length));
  if (filterIndex != nullptr) *filterIndex = index;
}

namespace {

// The request of the flags, the start name and the title, and the answer: the script's when one
// lives, the system dialog's where a person can see it, else none (cancelled).
platform::FileDialogResult askFileDialog(std::string_view filterText, int flags, std::string_view startName,
                                         std::string_view title, int filterIndex, platform::FileDialogRequest& request) {
  const std::string work(trimmedText(startName.substr(0, std::min(startName.size(), std::size_t{260}))));
  const std::size_t split = work.find_last_of("/\\");
  // Saving switches off the bits meant for opening: flags 19 (1 + 2 + 16) ask before replacing but
  // allow one file. When opening, kFileMustExist outranks the offer to create: flags 130 (2 + 128)
  // set mustExist and leave offerCreate false.
  request.save = (flags & kFileSave) != 0;
  request.confirmReplace = request.save && (flags & kFileAskReplaceOrCreate) != 0;
  request.offerCreate = !request.save && (flags & kFileAskReplaceOrCreate) != 0 && (flags & kFileMustExist) == 0;
  request.mustExist = !request.save && (flags & kFileMustExist) != 0;
  request.several = !request.save && (flags & kFileSeveral) != 0;
  request.missingFolderOk = (flags & kFileMissingFolderOk) != 0;
  request.defaultExtension = (flags & kFileDefaultExtension) != 0;
  request.folder = folderOfGivenName(work, split);
  request.name = split == std::string::npos ? work : work.substr(split + 1);
  const std::string_view shownTitle = trimmedText(title.substr(0, std::min(title.find('\0'), title.size())));
  request.title = std::string(shownTitle.empty() ? kDefaultTitle : shownTitle);
  request.filters = filterPairs(filterText);
  request.filterIndex = filterIndex;
  platform::FileDialogResult result;
  // The script comes before the checks for a watcher and a screen, so it also answers in
  // unattended and headless runs. It is given the title as asked for, possibly blank, while the
  // request carries the default one.
  if (activeDialogScript() != nullptr) {
    result = activeDialogScript()->answerFile({std::string(filterText), flags, std::string(shownTitle)}, request);
  } else if (nobodyWatches()) {
    tellDialogCancelled("File dialog " + request.title);
  } else if (!platform::guiIsHeadless() && platform::ensureGuiApplication()) {
    result = platform::runNativeFileDialog(request);
  }
  // The callers tell a cancelled dialog by the empty file list alone, so names left in such a
  // result must go.
  if (!result.chosen) result.files.clear();
  return result;
}

void changeToFolderOfChoice(int flags, const platform::FileDialogResult& result) {
  if ((flags & kFileChangeFolder) == 0 || result.files.empty()) return;
  // A folder that cannot be entered is passed over silently; the choice itself still stands.
  std::error_code error;
  std::filesystem::current_path(folderOf(result.files.front()), error);
}

}  // namespace

void WSelectFile(int filterSource, std::string_view filter, int flags, std::span<char> fileName,
                 std::string_view title, int& filterIndex, int /*snapshot*/, int filterLength) {
  dialogAnswers().focusField = 0;
  std::string_view filterText;
  if (filterSource == -1) {
    // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The text ends at its first NUL or at the length, whichever comes first.
    filterText = filter.substr(0, std::min<std::size_t>(filter.find('\0'), static_cast<std::size_t>(std::max(filterLength, 0))));
  } else if (filterSource > 0) {
    filterText = YYStringResource(filterSource);
    filterText = filterText.substr(0, std::min(filterText.size(), kMostFilterCharacters));
  }
  platform::FileDialogRequest request;
  const platform::FileDialogResult result =
      askFileDialog(filterText, flags, std::string_view(fileName.data(), fileName.size()), title, filterIndex, request);
  if (result.files.empty()) {
    dialogAnswers().lastResult = 0;
    return;
  }
  // The name is stored before success is noted, so a choice too long for the field leaves name,
  // index and current folder alone. request.several is false for a save dialog, whose choice is
  // then a single full name.
  if (!putField(fileName, chosenText(result, request.several))) {
    dialogAnswers().lastResult = 0;
    WErrorReport(kErrorVariableTooSmall, "WSelectFile");
    return;
  }
  dialogAnswers().lastResult = 1;
  filterIndex = request.filters.empty() ? 0 : result.filterIndex;
  changeToFolderOfChoice(flags, result);
}

std::vector<std::string> chooseSeveralFiles(std::string_view filter, int flags, std::string_view title) {
  dialogAnswers().focusField = 0;
  platform::FileDialogRequest request;
  const std::string_view filterText = trimmedText(filter);
  // With no start name the dialog opens in the current folder, and the first filter is selected.
  platform::FileDialogResult result = askFileDialog(filterText.substr(0, std::min(filterText.size(), kMostFilterCharacters)),
                                                    flags | kFileSeveral, {}, title, 1, request);
  dialogAnswers().lastResult = result.files.empty() ? 0 : 1;
  // The folder change reads the file list, so it must come before the list is moved out.
  changeToFolderOfChoice(flags, result);
  return std::move(result.files);
}

namespace {

constexpr std::string_view kFolderBrowserTitle = "Select Directory";
constexpr std::string_view kInvalidFolderTitle = "Invalid Directory";

void folderBox(int buttons, int icon, std::string text, std::string title) {
  MessageBoxRequest box;
  box.buttons = buttons;
  box.icon = icon;
  box.text = std::move(text);
  box.title = std::move(title);
  showMessageBox(box);
}

// Whether the folder browser closes with the path, a field of capacity characters (its NUL
// included) to take it; the boxes that say why not.
bool folderAccepted(const std::string& path, int flags, std::size_t capacity) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Strictly less, to leave room for the NUL: a field of 260 takes at most 259 characters.
  const bool fits = path.size() < capacity;
  if (fits && std::filesystem::is_directory(status)) return true;
  const bool missing = !std::filesystem::exists(status);
  // Tested before kFolderAcceptMissing, so with both bits set (68) the person is asked, and a
  // refusal keeps the browser open.
  if (fits && missing && (flags & kFolderOfferCreate) != 0) {
    MessageBoxRequest question;
    question.buttons = kButtonsYesNo;
    question.icon = kIconQuestion;
    question.text = "The specified directory does not exist.\rDo you wish to create it?";
    question.title = "Create Directory?";
    if (showMessageBox(question) != kAnswerOk) return false;
    // Missing parent folders are made as well.
    if (std::filesystem::create_directories(path, error) && !error) return true;
    folderBox(kButtonsOk, kIconExclamation, "An error occurred creating\rthe specified directory.", "Error");
    return false;
  }
  if (fits && missing && (flags & kFolderAcceptMissing) != 0) return true;
  // Reached by a missing folder without either flag, by something that is not a folder, and by a
  // path too long for the field; the last two share the second text.
  folderBox(kButtonsOk, kIconExclamation,
            fits && missing ? "The specified directory does not exist.\rSpecify a valid directory."
                            : "The specified path is not a valid directory name.\rSpecify a valid directory.",
            std::string(kInvalidFolderTitle));
  return false;
}

}  // namespace

void YYBrowseFolder(int titleSwitch, int& result, int flags, std::span<char> directory, std::string_view title) {
  dialogAnswers().focusField = 0;
  const std::string_view field(directory.data(), directory.size());
  const FolderBrowseRequest request{
      std::string(titleSwitch == 1 ? trimmedText(title.substr(0, title.find('\0'))) : kFolderBrowserTitle),
      std::string(trimmedText(field.substr(0, field.find('\0'))))};
  // Script and native dialog get the same check, so a scripted path is refused on the same grounds
  // as one a person enters.
  const auto accept = [flags, capacity = directory.size()](const std::string& path) {
    return folderAccepted(path, flags, capacity);
  };
  std::optional<std::string> chosen;
  if (activeDialogScript() != nullptr) {
    chosen = activeDialogScript()->answerFolder(request, accept);
  } else if (nobodyWatches()) {
    tellDialogCancelled("Folder browser " + request.title);
  } else if (!platform::guiIsHeadless() && platform::ensureGuiApplication()) {
    chosen = platform::runNativeFolderDialog(request.title, request.folder, accept);
  }
  result = chosen ? 1 : 2;
  if (!chosen) return;
  // The check in accept left at least one place free, so the copy stays inside the field and the
  // fill ends it with a NUL.
  std::fill(std::copy(chosen->begin(), chosen->end(), directory.begin()), directory.end(), '\0');
}

void YYChooseColour(int& colour, std::array<int, 16>& customColours, int& result, int& error, std::string_view title) {
  // Both start at 0, so each early return below reports a cancelled chooser without an error.
  error = 0;
  result = 0;
  if (activeDialogScript() != nullptr) {
    const std::optional<int> chosen = activeDialogScript()->answerColour();
    if (!chosen) return;
    colour = *chosen;
    result = 1;
    return;
  }
  if (nobodyWatches()) {
    tellDialogCancelled("Colour chooser " + std::string(title.substr(0, title.find('\0'))));
    return;
  }
  if (platform::guiIsHeadless()) return;
  if (platform::runNativeColourDialog(colour, customColours, std::string(title.substr(0, title.find('\0'))))) result = 1;
}

}  // namespace orva
