/*
 * Opens help for a named file or address. WHelpFile trims the name, sorts it into a kind by a
 * lower-case copy, finds the full path of a local file and calls the viewer routine for that kind,
 * whose error code it reports once at its end. The two Windows viewers only return an error here,
 * while pages, addresses and PDF files end in launch, which starts the desktop's opener. The
 * launcher set through setHelpLauncher takes the opener's place and is the state these routines
 * share.
 */
#include "base/fixed_format.h"

#include "toolkit/core/help.h"

#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/help_openers.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/core/os_services.h"
#include "toolkit/core/text_fields.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

// Width of the work texts of names and paths.
constexpr std::size_t kHelpTextWidth = 513;
// Width of the topic-number text written with "(I11)".
constexpr std::size_t kTopicTextWidth = 11;

enum class HelpKind { CompiledAddress, WinHelp, CompiledHelp, WebAddress, HtmlPage, Pdf, Unknown };

// Browser codes of YYHelpBrowser.
constexpr int kBrowserPage = 1, kBrowserPageAnchor = 2, kBrowserAddress = 3, kBrowserAddressAnchor = 4;
// Viewer codes of YYWinHelp and YYHtmlHelp.
constexpr int kWinHelpFinder = 1, kWinHelpTopic = 2, kWinHelpKeyword = 3, kWinHelpContents = 4;
constexpr int kHtmlHelpContents = 1, kHtmlHelpTopic = 2, kHtmlHelpKeyword = 3;

// Empty until setHelpLauncher fills it, and empty means the real opener is started.
HelpLauncher& installedLauncher() {
  static HelpLauncher launcher;
  return launcher;
}

int launch(const std::vector<std::string>& words) {
  if (installedLauncher()) return installedLauncher()(words);
  return YYStartHelpOpener(words);
}

// The sizes are compared first because the subtraction would wrap for a text shorter than the
// tail, and substr would then throw.
bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

HelpKind kindOf(std::string_view lower) {
  if (startsWith(lower, "ms-its:") && lower.find(".chm::/") != std::string_view::npos) return HelpKind::CompiledAddress;
  if (endsWith(lower, ".hlp")) return HelpKind::WinHelp;
  if (endsWith(lower, ".chm") || endsWith(lower, ".col")) return HelpKind::CompiledHelp;
  if (startsWith(lower, "http://")) return HelpKind::WebAddress;
  if (endsWith(lower, ".htm") || endsWith(lower, ".html")) return HelpKind::HtmlPage;
  if (endsWith(lower, ".pdf")) return HelpKind::Pdf;
  return HelpKind::Unknown;
}

// A folder can bear a help file's name too, so existence alone is not enough.
bool isFile(const std::string& path) { return platform::nameExists(path) && !platform::folderExists(path); }

// The path is written into a blank-filled text of fixed width, so the blanks left over are trimmed
// off; a text left blank comes back empty.
std::string fullPathOf(const std::string& name) {
  std::string path(kHelpTextWidth, kBlank);
  IOsFullPathname(name, path);
  return std::string(trimmedText(path));
}

// The help file's full path, as named or in the program's folder; empty when it is in neither.
std::string findHelpFile(const std::string& filePart) {
  const std::string named = fullPathOf(filePart);
  if (!named.empty() && isFile(named)) return named;
  const std::string beside = platform::programFolder() + "/" + platform::nativePath(filePart);
  return isFile(beside) ? beside : std::string();
}

// A topic number above 0 wins over the command: context 5 with command 2 still asks for the topic,
// not the keyword.
int openCompiledHelp(int command, int popup, int context, const std::string& path, const std::string& keyword) {
  const int code = context > 0 ? kHtmlHelpTopic : (command == 1 ? kHtmlHelpContents : kHtmlHelpKeyword);
  return YYHtmlHelp(code, popup, context, path, keyword);
}

int openWinHelp(int command, int popup, int context, const std::string& path, const std::string& keyword) {
  int code = kWinHelpKeyword;
  if (context > 0) {
    code = kWinHelpTopic;
  } else if (command == 1) {
    // The path ends in ".hlp" in some case, so dropping three characters keeps the dot:
    // "guide.hlp" gives "guide.cnt". The finder is chosen only when that contents file exists
    // beside it.
    const std::string contents = path.substr(0, path.size() - 3) + "cnt";
    code = isFile(contents) ? kWinHelpFinder : kWinHelpContents;
  }
  return YYWinHelp(code, popup, context, path, keyword);
}

}  // namespace

// Hands back the launcher that was installed, so that a caller can put it back afterwards.
HelpLauncher setHelpLauncher(HelpLauncher launcher) { return std::exchange(installedLauncher(), std::move(launcher)); }

int YYWinHelp(int, int, int, const std::string&, const std::string&) { return kErrorHelpViewer; }

int YYHtmlHelp(int, int, int, const std::string&, const std::string&) { return kErrorHelpViewer; }

int YYHelpBrowser(int code, int topic, const std::string& file, const std::string& anchor, const std::string& address) {
  const bool local = code == kBrowserPage || code == kBrowserPageAnchor;
  if (local && !isFile(file)) return kErrorOpeningFile;
  std::string opener;
  // With a launcher installed the opener need not exist on the machine, since launch never starts
  // it.
  if (platform::findProgram(kDesktopOpener, opener) != 0 && !installedLauncher()) return kErrorOpeningFile;
  std::string target = local ? "file://" + file : address;
  const bool withAnchor = code == kBrowserPageAnchor || code == kBrowserAddressAnchor || topic > 0;
  if (withAnchor && !anchor.empty()) target += "#" + anchor;
  return launch({kDesktopOpener, target}) == 0 ? 0 : kErrorHelpViewer;
}

int YYShellOpen(const std::string& file) {
  if (!isFile(file)) return kErrorOpeningFile;
  std::string opener;
  if (platform::findProgram(kDesktopOpener, opener) != 0 && !installedLauncher()) return kErrorOpeningFile;
  return launch({kDesktopOpener, file}) == 0 ? 0 : kErrorHelpViewer;
}

void YYHelpClose() {
  // The browser and the desktop's programs belong to the user, and no Windows help viewer was
  // opened: there is nothing of this program's to close.
}

void WHelpFile(std::string_view file, int context, std::string_view keyword, int popup, int command) {
  // Positions count from 1, and 0 means an all-blank name. For "  a.hlp " first is 3 and last is
  // 7, so the name is the 5 characters from offset 2.
  const int first = YYFirstNonBlank(file);
  const int last = textLength(file);
  if (first == 0 || first > last) {
    YYHelpClose();
    return;
  }
  const std::string name(file.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
  // The copy serves for matching only; paths are cut from name, which keeps its case. Offsets
  // found in the copy are used on name, so both must stay the same length.
  std::string lower = name;
  YYLowerCase(lower);
  const HelpKind kind = kindOf(lower);
  const std::string key(trimmedText(keyword));

  int error = 0;
  if (kind == HelpKind::Unknown) {
    error = kErrorHelpExtension;
  } else if (kind == HelpKind::WebAddress) {
    const int code = command == 1 ? kBrowserAddress : kBrowserAddressAnchor;
    error = YYHelpBrowser(code, context, "", key, name);
  } else {
    std::string filePart = name;
    std::string topicPart;
    if (kind == HelpKind::CompiledAddress) {
      // kindOf has already found this text, so the search cannot fail. In "ms-its:a.chm::/b.htm"
      // it gives 8: the file is the 5 characters from 7, "a.chm", and the topic starts at 15,
      // "b.htm".
      const std::size_t chm = lower.find(".chm::/");
      filePart = name.substr(7, chm + 4 - 7);  // after "ms-its:", up to and including ".chm"
      topicPart = name.substr(chm + 7);
    } else if (kind == HelpKind::HtmlPage && startsWith(lower, "file://")) {
      filePart = name.substr(7);
    }
    const std::string path = findHelpFile(filePart);
    if (path.empty()) {
      error = kErrorOpeningFile;
    } else {
      switch (kind) {
        case HelpKind::CompiledAddress:
          // The address is put together again around the full path, since the file may have been
          // found in the program's folder.
          error = openCompiledHelp(command, popup, context, "ms-its:" + path + "::/" + topicPart, key);
          break;
        case HelpKind::CompiledHelp: error = openCompiledHelp(command, popup, context, path, key); break;
        case HelpKind::WinHelp: error = openWinHelp(command, popup, context, path, key); break;
        case HelpKind::HtmlPage:
          error = YYHelpBrowser(command == 1 ? kBrowserPage : kBrowserPageAnchor, context, path, key, name);
          break;
        // Only a PDF gets here: unknown kinds and web addresses were dealt with before the file
        // was looked for.
        default: error = YYShellOpen(path); break;
      }
    }
  }
  if (error != 0) WErrorReport(error, "WHelpFile");
}

void WHelpTopic(std::string_view file, int context, int popup) {
  std::string topic(kTopicTextWidth, kBlank);
  // The number is set right-justified in 11 columns, then moved left to serve as keyword. Topic 42
  // gives "42" and a page opens at "#42"; for -1 the keyword is "-1", but command 1 with no topic
  // above 0 adds no anchor.
  IntegerToString(context, topic, "(I11)");
  YYJustify(topic, "L");
  WHelpFile(file, context, trimmedText(topic), popup, 1);
}

}  // namespace orva
