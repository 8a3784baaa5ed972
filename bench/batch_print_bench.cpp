// Batch > Batch Print of 200 soundings (made from the example soundings, tests/shell/batch_survey.h)
// into one PDF, as a person runs it: the command through the program's loop on Qt's offscreen
// platform, its Print Selection, Batch Print Selection and page set-up answered by script, each
// sounding's plot page drawn through the printer driver (no printer: a PDF at 300 dots an inch).
//
// The program also writes the soundings' points, error bars, responses and layered models into the temporary
// folder (orva_batch_print_bench.txt), which bench/batch_print_vs_matplotlib.py draws with
// matplotlib as 200 pages of one PDF for the comparison.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/examples_file.h"
#include "data/settings_common.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"

namespace orva {
namespace {

constexpr int kSoundings = 200;
constexpr int kBatchPrintCommand = 40138;

// Every sounding's points, error bars, response and layered model, for the matplotlib figures.
void writeFigureData(const SoundingDatabase& survey) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "orva_batch_print_bench.txt";
  std::FILE* out = std::fopen(file.c_str(), "w");
  if (out == nullptr) return;
  for (int k = 1; k <= survey.NumSoundings; ++k) {
    const SoundingRecord& s = survey.Soundings(k);
    std::fprintf(out, "sounding %s\n", std::string(s.SoundingName.trimmed()).c_str());
    for (int i = 1; i <= s.NumPoints; ++i) {
      std::fprintf(out, "point %g %g %g %g\n", double{s.TIME(i, 1)}, double{s.VOLTS(i, 1)}, double{s.UVOLTS(i, 1)},
                   double{s.SVOLT(i, 1)});
    }
    for (int a = 1; a <= s.NumLayers; ++a) {
      std::fprintf(out, "layer %g %g\n", double{s.PAR(a)}, a < s.NumLayers ? double{s.PAR(s.NumLayers + a)} : 0.0);
    }
  }
  std::fclose(out);
}

void BM_BatchPrint(benchmark::State& state, int) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path examplesFile = ORVA_EXAMPLES_FILE;
  SoundingDatabase examples;
  if (!testing_support::loadDatabaseFile(examples, examplesFile)) {
    state.SkipWithError("the example database cannot be read");
    return;
  }
  testing_support::ScriptedSession session;
  if (!session.start()) {
    state.SkipWithError("the program did not start");
    return;
  }
  SoundingDatabase& survey = session.shell().Database;
  if (!testing_support::makeSurvey(survey, examples, kSoundings)) {
    state.SkipWithError("no storage for the survey");
    return;
  }
  writeFigureData(survey);
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = true;
  settings.LPDATA = settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  for (auto _ : state) {
    DialogScript answers;  // each run's own: an answered page set-up stays its answer's dialog
    answers.next().press(kDialogButtonOk);  // Print Selection
    answers.next().press(kDialogButtonOk);  // Batch Print Selection
    answers.whileShown(kPageSetupDialog).press(kDialogButtonOk);
    session.command(kBatchPrintCommand, kRootWindow);
    state.PauseTiming();
    const std::string pdf = printedPdfFile();
    if (pdf.empty()) {
      state.SkipWithError("no PDF was printed");
      return;
    }
    std::filesystem::remove(session.folder() / pdf);
    state.ResumeTiming();
  }
  state.counters["soundings"] = kSoundings;
}
BENCHMARK_CAPTURE(BM_BatchPrint, pdf_200, 0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
