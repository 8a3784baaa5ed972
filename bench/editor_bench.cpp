// The text editor on Qt's offscreen platform with a generated text of 10 MB in 100,000 lines
// ending CR LF: opening it through YYEditCreate (a child window made an editor and closed again;
// the file read, its line ends and NULs mended, the text given to the control) beside Qt's own
// plain-text control given the same bytes alone in a window of the same size (the yardstick row),
// and switching an editor back and forth between two buffers holding such texts.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/qt/editor_simulation.h"
#include "platform/qt/gui_application.h"
#include "toolkit/editor/editor_create.h"
#include "toolkit/editor/editor_record.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr int kLines = 100000;
constexpr int kLineBytes = 100;  // with its CR LF
constexpr int kWidth = 600;
constexpr int kHeight = 400;

// Each row opens the root window and shuts the windows down at its end (never at exit, when
// Qt's own statics are gone).

// Lines of readable columns, each kLineBytes long with its CR LF.
std::string generatedText() {
  std::string text;
  text.reserve(static_cast<std::size_t>(kLines) * kLineBytes);
  char line[kLineBytes + 1];
  for (int n = 1; n <= kLines; ++n) {
    std::snprintf(line, sizeof line, "%8d %12.4f %12.4f %12.6e  station %-6d profile %-4d %-19s\r\n", n, n * 2.5,
                  1000.0 / n, n * 1.0e-3, n % 997, n % 53, "reading");
    text += line;
  }
  return text;
}

struct BenchFiles {
  std::filesystem::path folder;
  std::string bytes;
  std::string first;
  std::string second;
};

const BenchFiles& benchFiles() {
  static const BenchFiles files = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BenchFiles made;
    made.folder = std::filesystem::temp_directory_path() / "orva_editor_bench";
    std::filesystem::create_directories(made.folder);
    made.bytes = generatedText();
    made.first = (made.folder / "first.txt").string();
    made.second = (made.folder / "second.txt").string();
    for (const std::string& name : {made.first, made.second}) {
      std::FILE* out = std::fopen(name.c_str(), "wb");
      std::fwrite(made.bytes.data(), 1, made.bytes.size(), out);
      std::fclose(out);
    }
    return made;
  }();
  return files;
}

int openEditorWindow(int flags, const std::string& file) {
  int window = -1;
  WindowOpenChild(window, kDefaultWindowFlags, 20, 20, kWidth, kHeight, 0, {}, 0, "Bench");
  int result = -1;
  YYEditCreate(result, 2, 0, flags, 4, 10, -1, file, {});
  return window;
}

void BM_EditorOpensTheFile(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  WindowOpen();
  for (auto _ : state) {
    const int window = openEditorWindow(0, files.first);
    platform::processPendingEvents();
    state.PauseTiming();
    benchmark::DoNotOptimize(editorRecord(window)->control->length());
    WindowCloseChild(window);
    state.ResumeTiming();
  }
  WindowShutdown();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes.size()));
}
BENCHMARK(BM_EditorOpensTheFile)->Unit(benchmark::kMillisecond);

void BM_QtBarePlainTextControlTakesTheBytes(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  for (auto _ : state) platform::loadIntoBarePlainTextControl(files.bytes, kWidth, kHeight);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes.size()));
}
BENCHMARK(BM_QtBarePlainTextControlTakesTheBytes)->Unit(benchmark::kMillisecond);

void BM_EditorSwitchesBetweenTwoBuffers(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  WindowOpen();
  const int window = openEditorWindow(kEditorSeveralBuffers, files.first);
  int result = -1;
  YYEditCreate(result, 2, 0, kEditorSeveralBuffers, 4, 10, -1, files.second, {});
  int shown = 2;
  for (auto _ : state) {
    shown = 3 - shown;
    YYEditSelectBuffer(window, shown);
    platform::processPendingEvents();
  }
  WindowShutdown();
}
BENCHMARK(BM_EditorSwitchesBetweenTwoBuffers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
