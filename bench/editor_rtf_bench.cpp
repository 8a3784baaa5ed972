// The rich-text editor on Qt's offscreen platform with a generated styled text of 20,000
// paragraphs (about 2 MB of RTF; runs of every format: bold, italic, underline, strike-out,
// protected, sizes, colours, backgrounds, faces; every alignment, bullets): loaded from its RTF
// file by YYEditLoad, and from the bytes through our reader into an editor's control, beside Qt's
// own rich-text control given the same text as HTML alone in a window of the same size (the
// yardstick row); and saved, by YYEditSave to its file and as the control's text taken back and
// written as RTF, beside Qt writing its document as HTML.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/editor_simulation.h"
#include "platform/qt/gui_application.h"
#include "tests/support/rich_text_html.h"
#include "toolkit/editor/editor_create.h"
#include "toolkit/editor/editor_files.h"
#include "toolkit/editor/editor_record.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/editor/rtf_codec.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using platform::FaceFamily;
using platform::ParagraphAlignment;
using platform::RichParagraph;
using platform::RichTextRuns;
using platform::RunFormat;

constexpr int kParagraphs = 20000;
constexpr int kWidth = 600;
constexpr int kHeight = 400;

// The formats the runs take in turn: every one of the editor's, alone and together.
const RunFormat kFormats[] = {
    {},
    {.bold = true},
    {.italic = true, .colour = 0x0000C0},
    {.underline = true, .halfPoints = 28},
    {.strikeOut = true, .background = 0x00FFFF},
    {.protectedText = true, .face = "Times New Roman", .family = FaceFamily::Serif},
    {.bold = true, .italic = true, .halfPoints = 16, .colour = 0x008000, .face = "Courier New", .family = FaceFamily::Fixed},
    {.underline = true, .face = "Arial", .family = FaceFamily::Sans},
};
constexpr int kFormatCount = sizeof kFormats / sizeof kFormats[0];

RichTextRuns generatedText() {
  RichTextRuns text;
  text.paragraphs.reserve(kParagraphs);
  char words[64];
  for (int n = 0; n < kParagraphs; ++n) {
    RichParagraph& paragraph = text.paragraphs.emplace_back();
    paragraph.alignment = static_cast<ParagraphAlignment>(n % 3);
    paragraph.bullet = n % 7 < 2;
    for (int k = 0; k < 3; ++k) {
      std::snprintf(words, sizeof words, k == 0 ? "Station %d" : " reading %d", n * 3 + k);
      paragraph.runs.push_back({words, kFormats[(n + k * 3) % kFormatCount]});
    }
  }
  return text;
}

struct BenchTexts {
  std::string rtf;
  std::string html;
  std::string file;  // the RTF as a file
};

const BenchTexts& benchTexts() {
  static const BenchTexts texts = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const RichTextRuns text = generatedText();
    BenchTexts made{WriteRtf(text), testing_support::richTextHtml(text), {}};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orva_editor_rtf_bench";
    std::filesystem::create_directories(folder);
    made.file = (folder / "styled.rtf").string();
    std::ofstream(made.file, std::ios::binary) << made.rtf;
    return made;
  }();
  return texts;
}

// A modeless rich-text editor in a child window of the root window, with the file (or none) as
// its buffer; its number.
int openRichTextEditor(const std::string& file = {}) {
  int window = -1;
  WindowOpenChild(window, kDefaultWindowFlags, 20, 20, kWidth, kHeight, 0, {}, 0, "Bench");
  int result = -1;
  YYEditCreate(result, 2, 0, kEditorRichText, 4, 10, -1, file, {});
  return window;
}

void BM_YYEditLoadReadsTheRtfFile(benchmark::State& state) {
  const BenchTexts& texts = benchTexts();
  WindowOpen();
  const int window = openRichTextEditor(texts.file);
  EditorRecord& record = *editorRecord(window);
  for (auto _ : state) {
    benchmark::DoNotOptimize(YYEditLoad(record, false));
    platform::processPendingEvents();
  }
  WindowShutdown();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts.rtf.size()));
}
BENCHMARK(BM_YYEditLoadReadsTheRtfFile)->Unit(benchmark::kMillisecond);

void BM_EditorLoadsTheRtf(benchmark::State& state) {
  const BenchTexts& texts = benchTexts();
  WindowOpen();
  const int window = openRichTextEditor();
  platform::NativeEditor& editor = *editorRecord(window)->control;
  for (auto _ : state) {
    editor.loadRuns(ReadRtf(texts.rtf));
    platform::processPendingEvents();
  }
  benchmark::DoNotOptimize(editor.length());
  WindowShutdown();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts.rtf.size()));
  state.counters["rtf_bytes"] = static_cast<double>(texts.rtf.size());
}
BENCHMARK(BM_EditorLoadsTheRtf)->Unit(benchmark::kMillisecond);

void BM_QtBareRichTextControlTakesTheHtml(benchmark::State& state) {
  const BenchTexts& texts = benchTexts();
  for (auto _ : state) platform::loadIntoBareRichTextControl(texts.html, kWidth, kHeight);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texts.html.size()));
  state.counters["html_bytes"] = static_cast<double>(texts.html.size());
}
BENCHMARK(BM_QtBareRichTextControlTakesTheHtml)->Unit(benchmark::kMillisecond);

void BM_EditorSavesTheRtf(benchmark::State& state) {
  const BenchTexts& texts = benchTexts();
  WindowOpen();
  const int window = openRichTextEditor();
  platform::NativeEditor& editor = *editorRecord(window)->control;
  editor.loadRuns(ReadRtf(texts.rtf));
  platform::processPendingEvents();
  for (auto _ : state) benchmark::DoNotOptimize(WriteRtf(editor.runs()));
  WindowShutdown();
}
BENCHMARK(BM_EditorSavesTheRtf)->Unit(benchmark::kMillisecond);

void BM_YYEditSaveWritesTheRtfFile(benchmark::State& state) {
  const BenchTexts& texts = benchTexts();
  WindowOpen();
  const int window = openRichTextEditor(texts.file);
  EditorRecord& record = *editorRecord(window);
  for (auto _ : state) benchmark::DoNotOptimize(YYEditSave(record, false));
  WindowShutdown();
}
BENCHMARK(BM_YYEditSaveWritesTheRtfFile)->Unit(benchmark::kMillisecond);

void BM_QtWritesItsDocumentAsHtml(benchmark::State& state) {
  const BenchTexts& texts = benchTexts();
  if (!platform::ensureGuiApplication()) return;
  const platform::BareRichTextDocument document(texts.html);
  for (auto _ : state) benchmark::DoNotOptimize(document.html());
}
BENCHMARK(BM_QtWritesItsDocumentAsHtml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
