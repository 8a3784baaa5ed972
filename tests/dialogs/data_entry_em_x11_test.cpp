// The frequency-domain, MT-family and borehole entry dialogs on an X server: Xvfb is started, this
// test program runs again on it (its child half, below) and opens each dialog through its member
// filled with real readings where they exist (a slingram station, a conductivity-meter station, the
// Australian-shield MT sounding) and made-up series for the others; each is photographed while it
// waits, then cancelled. Skipped where Xvfb is not installed (tools/setup installs it).

#include "dialogs/dataentry/edit_em_cond.h"
#include "dialogs/dataentry/edit_fem.h"
#include "dialogs/dataentry/edit_mt.h"
#include "dialogs/dataentry/edit_sb_tem.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/support/program_resources.h"
#include "tests/support/sample_lines.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr const char* kEmEntryScreenshotVariable = "ORVA_X11_EM_ENTRY_SCREENSHOTS";

TEST(EmDataEntryOnX11, EachDialogIsPhotographedFilledWithItsReadings) {
  testing_support::expectScreenshotsFromXServer(
      "EmDataEntryOnX11.EachDialogIsPhotographedFilledWithItsReadings", kEmEntryScreenshotVariable,
      {"entry_129.png", "entry_224.png", "entry_168.png", "entry_134.png", "entry_231.png", "entry_239.png", "entry_260.png",
       "entry_279.png", "entry_258.png", "entry_277.png"},
      5000);
}

// A sounding of the type with rows of abscissae (abscissae of them) then the two or one values.
SoundingRecord shotSounding(std::string_view type, const std::vector<std::vector<float>>& rows, int abscissae,
                            int components) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.SoundingName.assign("Field readings");
  s.NumComponents = components;
  s.NumPoints = static_cast<int>(rows.size());
  s.NumAbscissae = abscissae;
  s.NumSweeps = 1;
  s.SoundingMode = 1;
  s.LengthUnit.assign("(meters)");
  s.Easting = 468109.8f;
  s.Northing = 468799.0f;
  int status = 0;
  AllocDataArrays(s, abscissae, components, status);
  for (int i = 1; i <= s.NumPoints; ++i) {
    const auto& row = rows[static_cast<std::size_t>(i - 1)];
    for (int c = 1; c <= abscissae; ++c) s.TIME(i, c) = row[static_cast<std::size_t>(c - 1)];
    for (int c = 1; c <= components; ++c) s.VOLTS(i, c) = row[static_cast<std::size_t>(abscissae + c - 1)];
  }
  if (s.NumPoints >= 2) s.LMASK(2, 1) = kTrue;
  return s;
}

float number(const std::string& text) { return static_cast<float>(std::stod(text)); }

// Runs the member on the sounding while its dialog is photographed and cancelled.
bool photographMember(int dialogId, const std::filesystem::path& folder, SoundingRecord sounding,
                      void (*member)(SoundingData&, bool&)) {
  return testing_support::photographWhileShown(dialogId, folder / ("entry_" + std::to_string(dialogId) + ".png"), [&] {
    bool cancel = false;
    member(sounding, cancel);
    return cancel;
  });
}

// The child half: on the X server the parent started, each dialog as Edit > Data shows it.
int showTheEmEntryDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0);
  const std::filesystem::path samples = testing_support::samplesFolder();
  // Slingram station Y = 5 m: ten frequencies, in-phase and quadrature in percent.
  std::vector<std::vector<float>> slingram;
  const float frequencies[] = {110, 220, 440, 880, 1760, 3520, 7040, 14080, 28160, 56320};
  for (const auto& words : testing_support::sampleLines(samples / "example.xyz")) {
    if (words.size() != 22 || words[1] != "5") continue;
    for (std::size_t k = 0; k < 10; ++k) slingram.push_back({frequencies[k], 50, 1, number(words[2 + 2 * k]), number(words[3 + 2 * k])});
  }
  // Conductivity-meter station 1: VCP (HMD) and HCP (VMD) at three spacings.
  std::vector<std::vector<float>> meter;
  const auto transect = testing_support::sampleLines(samples / "expl-transect.csv");
  const float spacings[] = {1.48f, 2.82f, 4.49f};
  if (transect.size() >= 2 && transect[1].size() == 8) {
    for (std::size_t k = 0; k < 3; ++k) meter.push_back({10000, spacings[k], 1, number(transect[1][2 + k]), number(transect[1][5 + k])});
  }
  // The Australian-shield MT sounding.
  std::vector<std::vector<float>> mt;
  for (const auto& words : testing_support::sampleLines(samples / "aushield.dat")) {
    if (words.size() != 5 || words[0] == "#") continue;
    mt.push_back({1.0f / number(words[0]), std::pow(10.0f, number(words[1])), number(words[3])});
  }
  if (slingram.size() != 10 || meter.size() != 3 || mt.size() != 23) return 1;
  std::vector<std::vector<float>> series;
  for (int i = 0; i < 12; ++i) {
    const float t = 1e-5f * std::pow(10.0f, static_cast<float>(i) / 4.0f);
    series.push_back({t, 0, 2.5e-3f * std::pow(t / 1e-5f, -1.2f)});
  }
  std::vector<std::vector<float>> offsets;
  for (int i = 1; i <= 10; ++i) offsets.push_back({0.25f, 500.0f * static_cast<float>(i), std::pow(10.0f, -9.0f - 0.3f * static_cast<float>(i)), 20.0f * static_cast<float>(i)});

  SoundingRecord fem = shotSounding(kHorizontalCoplanar, slingram, 3, 2);
  SoundingRecord ppm = shotSounding(kVerticalCoaxial, slingram, 3, 2);
  ppm.DataUnit.assign("(ppm)");
  for (int i = 1; i <= ppm.NumPoints; ++i) {
    ppm.VOLTS(i, 1) *= 1e4f;
    ppm.VOLTS(i, 2) *= 1e4f;
  }
  SoundingRecord conductivity = shotSounding(kEmConductivityData, meter, 3, 2);
  SoundingRecord magnetotelluric = shotSounding(kMagnetotelluricData, mt, 1, 2);
  magnetotelluric.Reference.assign("REMOTE 7");
  for (int i = 1; i <= magnetotelluric.NumPoints; ++i) {
    magnetotelluric.UVOLTS(i, 1) = 10.0f;
    magnetotelluric.UVOLTS(i, 2) = 5.0f;
  }
  SoundingRecord loop = shotSounding(kCircularLoopHz, mt, 1, 2);
  loop.RxX = 100.0f;
  loop.LoopSizeX = 10.0f;
  SoundingRecord marine = shotSounding(kMarineFEMBroadsideE, offsets, 2, 2);
  marine.SeaDepth = 1000.0f;
  marine.SeaResistivity = 0.3f;
  SoundingRecord csmt = shotSounding(kControlledSourceMT, mt, 1, 2);
  csmt.TxNorthing1 = -500.0f;
  csmt.TxNorthing2 = 500.0f;
  SoundingRecord eh = shotSounding(kMarineTEMEHData, {{0.1f, 2.5f, 3.5f}, {1, 4.5f, 5.5f}, {10, 6, 7}}, 1, 2);
  eh.DipoleLength = 250.0f;
  eh.TxDepth = 950.0f;
  eh.RxDepth = 1000.0f;
  SoundingRecord borehole = shotSounding(kSurfaceBoreholeEz, series, 2, 1);
  borehole.RxDepth = 60.0f;
  borehole.TxEasting1 = -400.0f;
  borehole.TxEasting2 = 400.0f;
  SoundingRecord field = shotSounding(kVerticalHFieldTEM, series, 2, 1);
  field.DataUnit.assign("nT");
  field.AMPS(1) = 12.5f;

  struct Shot {
    int dialog;
    SoundingRecord* sounding;
    void (*member)(SoundingData&, bool&);
  };
  const Shot shots[] = {{129, &fem, EditFEM},       {224, &ppm, EditFEM},             {168, &conductivity, EditEMCond},
                        {134, &magnetotelluric, EditMT},
                        {231, &loop, EditMT},       {239, &marine, EditMT},           {260, &csmt, EditMT},
                        {279, &eh, EditMT},         {258, &borehole, EditSBTEM},      {277, &field, EditSBTEM}};
  int step = 2;
  for (const Shot& shot : shots) {
    if (!photographMember(shot.dialog, folder, *shot.sounding, shot.member)) return step;
    ++step;
  }
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kEmDataEntryChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kEmEntryScreenshotVariable, showTheEmEntryDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
