// Stand-in file dialog (see file_choose_standin.h).

#include "toolkit/core/file_choose_standin.h"

#include "toolkit/core/message_box.h"
#include "toolkit/core/os_services.h"
#include "util/fixed_text.h"

#include <deque>
#include <optional>

namespace orva {
namespace {

// WDialogInfo code 4 after a file dialog: 1 a file was chosen with OK, 0 cancelled.
constexpr int kChosen = 1;
constexpr int kCancelled = 0;

struct FileChoices {
  std::deque<std::optional<std::string>> answers;  // an empty optional is a cancellation
  std::vector<FileChooseRequest> shown;
};

FileChoices& choices() {
  static FileChoices queue;
  return queue;
}

// The folder part of a path ("/" or "\" separated), without its last separator; empty when none.
std::string_view folderOf(std::string_view path) {
  const auto last = path.find_last_of("/\\");
  if (last == std::string_view::npos) return {};
  return last == 0 ? path.substr(0, 1) : path.substr(0, last);
}

}  // namespace

void WFileChoose(std::string_view filter, int flags, std::span<char> fileName, std::string_view title,
                 int /*filterIndex*/) {
  FileChoices& queue = choices();
  queue.shown.push_back({std::string(filter), flags, std::string(trimmedText(title))});
  std::optional<std::string> answer;
  if (!queue.answers.empty()) {
    answer = std::move(queue.answers.front());
    queue.answers.pop_front();
  }
  if (!answer) {
    dialogAnswers().lastResult = kCancelled;
    return;
  }
  assignText(fileName, *answer);
  if ((flags & kFileChooseChangeFolder) != 0) {
    const std::string_view folder = folderOf(*answer);
    if (!folder.empty()) IOsDirChange(folder);
  }
  dialogAnswers().lastResult = kChosen;
}

void queueFileChoice(std::string_view path) { choices().answers.emplace_back(std::string(path)); }

void queueFileChoiceCancel() { choices().answers.emplace_back(std::nullopt); }

void clearFileChoices() {
  choices().answers.clear();
  choices().shown.clear();
}

const std::vector<FileChooseRequest>& shownFileChoices() { return choices().shown; }

}  // namespace orva
