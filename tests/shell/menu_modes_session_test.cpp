// The menu modes chosen on the command line ("--marine", "--borehole", "--tem", "--reduced"; the land
// methods without one), through the program's own loop: each mode's root, sounding and profile
// menus, About box, floating new-sounding and import menus and what a new sounding is, every item
// of its menus a command with a body or one of the items that have none; the reduced mode offers
// nothing that creates, opens or imports data; a marine TEM and a marine CSEM sounding typed into
// their grids and a marine column file imported through the marine menus, and a surface-to-borehole
// sounding typed in, each computed by Calculate > Forward against empymod's values, then one
// inversion step and (marine) File > Print read back. An unknown option ends the program with a
// message before anything starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "shell/command_table.h"
#include "shell/core/menu_mode_option.h"
#include "shell/shell.h"
#include "tests/forward/marine_tem_reference.h"
#include "tests/forward/surface_borehole_reference.h"
#include "tests/shell/blocky_well_log.h"
#include "tests/shell/program_file_run.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/layered_model.h"
#include "tests/support/vector_readers.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace menu_modes {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;
using testing_support::kBoreholeDialog;
using testing_support::kBoreholeEntryDialog;
using testing_support::kBoreholeEzButton;
using testing_support::kMarineFemDialog;
using testing_support::kMarineFemEntryDialog;
using testing_support::kNewBoreholeSounding;
using testing_support::kNewMarineFem;
using testing_support::kPairsGrid;
using testing_support::ScriptedSession;

constexpr int kAsciiDataFile = 40033;
constexpr int kOpenCommand = 40028;
constexpr int kAboutCommand = 40047;
using testing_support::kPrint;
constexpr int kSingleIteration = 40010;
constexpr int kPopupCancel = 40140;
constexpr int kNewMarineTem = 40179;
constexpr int kImportMarineTem = 40177;
constexpr int kMarineTemDialog = 202;
constexpr int kMarineTemGrid = 1348;
constexpr int kMarineTemEntryDialog = 204;
constexpr int kMarineColumnsDialog = 275;
constexpr int kBroadsideButton = 1341;
constexpr int kAungSanWenner = 3;
// The well-log window's items of the vertical resistivity.
constexpr int kVerticalLogItems[] = {40162, 40163, 40154, 40161};  // the example database's Wenner sounding

std::string exactText(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.precision(9);
  text << value;
  return text.str();
}

TEST(MenuModeOption, TheLeadingOptionChoosesTheModeAndTheRestIsTheCommandLineAsBefore) {
  struct Row {
    std::vector<std::string> words;
    MenuMode mode;
    std::vector<std::string> rest;
    std::string error;
  };
  const Row rows[] = {
      {{"orva"}, MenuMode::Land, {"orva"}, ""},
      {{"orva", "SURVEY.OVP"}, MenuMode::Land, {"orva", "SURVEY.OVP"}, ""},
      {{"orva", "--marine"}, MenuMode::Marine, {"orva"}, ""},
      {{"orva", "--marine", "SEA.OVP"}, MenuMode::Marine, {"orva", "SEA.OVP"}, ""},
      {{"orva", "--borehole", "HOLE.OVP"}, MenuMode::SurfaceToBorehole, {"orva", "HOLE.OVP"}, ""},
      {{"orva", "--tem"}, MenuMode::Tem, {"orva"}, ""},
      {{"orva", "--reduced", "--reduced", "A.OVP"}, MenuMode::Reduced, {"orva", "A.OVP"}, ""},
      // An option after the file name is refused, a mode's or not: it is no command of a run.
      {{"orva", "SURVEY.OVP", "SMOOTH,4,10,100,1000", "--marine"}, MenuMode::Land, {"orva"},
       "option --marine after the file name SURVEY.OVP; the options are --marine, --borehole, --tem and --reduced "
       "(the land methods without one), before the file name"},
      {{"orva", "--tem", "SURVEY.OVP", "-x"}, MenuMode::Land, {"orva"},
       "unknown option -x after the file name SURVEY.OVP; the options are --marine, --borehole, --tem and --reduced "
       "(the land methods without one), before the file name"},
      {{"orva", "SURVEY.OVP", "-"}, MenuMode::Land, {"orva", "SURVEY.OVP", "-"}, ""},
      {{"orva", "--tem", "SURVEY.OVP", "EXPORTSMOOTH", "EXIT"}, MenuMode::Tem, {"orva", "SURVEY.OVP", "EXPORTSMOOTH", "EXIT"}, ""},
      {{"orva", "--sea", "A.OVP"}, MenuMode::Land, {"orva"},
       "unknown option --sea; the options are --marine, --borehole, --tem and --reduced (the land methods without one), "
       "before the file name"},
      {{"orva", "-m"}, MenuMode::Land, {"orva"},
       "unknown option -m; the options are --marine, --borehole, --tem and --reduced (the land methods without one), "
       "before the file name"},
      {{"orva", "--marine", "--tem"}, MenuMode::Land, {"orva"}, "one menu mode at a time: --marine and --tem were both given"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.words));
    const MenuModeChoice choice = menuModeOfCommandLine(row.words);
    EXPECT_EQ(choice.error, row.error);
    if (!row.error.empty()) continue;
    EXPECT_EQ(choice.mode, row.mode);
    EXPECT_EQ(choice.words, row.rest);
  }
}

// Refused options end the program before it opens or writes anything, with a display or without:
// an unknown option, two modes, and an option after the file name (once taken for a command of an
// unattended run, which rewrote the database and ended with status 5).
TEST(MenuModeOption, TheProgramRefusesAnUnknownOrMisplacedOptionBeforeItStarts) {
  testing_support::TemporaryFolder folder;
  const fs::path work = folder.path() / "work";
  const fs::path home = folder.path() / "home";
  fs::create_directories(work);
  fs::create_directories(home);
  fs::copy_file(testing_support::exampleDatabaseFile(), work / "DB.OVP");
  const std::string database = testing_support::fileContent(work / "DB.OVP");
  const auto written = fs::last_write_time(work / "DB.OVP");
  struct Row {
    std::vector<std::string> arguments;
    std::string_view said;
  };
  const std::string_view options =
      "; the options are --marine, --borehole, --tem and --reduced (the land methods without one), before the file name";
  const Row rows[] = {{{"--sea", "DB.OVP"}, "orva: unknown option --sea; the options are --marine"},
                      {{"--tem", "--marine"}, "orva: one menu mode at a time: --tem and --marine were both given"},
                      {{"DB.OVP", "--marine"}, "orva: option --marine after the file name DB.OVP"},
                      {{"DB.OVP", "EXIT", "--tem"}, "orva: option --tem after the file name DB.OVP"},
                      {{"--reduced", "DB.OVP", "SMOOTH,4,10,100,1000", "--sea"},
                       "orva: unknown option --sea after the file name DB.OVP"}};
  for (const Row& row : rows) {
    for (const char* platform : {"offscreen", static_cast<const char*>(nullptr)}) {
      SCOPED_TRACE(::testing::PrintToString(row.arguments) + (platform == nullptr ? " without a display" : ""));
      const fs::path errors = folder.path() / "errors.txt";
      const testing_support::ProgramEnding ending =
          testing_support::runProgramFile(row.arguments, {work, home, errors, platform});
      EXPECT_EQ(ending.status, kExitUnknownOption);
      const std::string said = testing_support::fileContent(errors);
      EXPECT_TRUE(said.starts_with(row.said)) << said;
      if (row.said.find("option --") != std::string_view::npos) {
        EXPECT_TRUE(said.ends_with(std::string(options) + "\n")) << said;
      }
      EXPECT_EQ(testing_support::fileContent(work / "DB.OVP"), database);
      EXPECT_EQ(fs::last_write_time(work / "DB.OVP"), written) << "the database not rewritten";
      EXPECT_EQ(std::distance(fs::directory_iterator(work), {}), 1) << "no run log, nothing else written";
      EXPECT_TRUE(fs::is_empty(home)) << "no settings, no debug log";
    }
  }
}

TEST(MenuModeOption, AnUnattendedRunAfterAModeOptionRunsAndLogsTheCommandLineAsTyped) {
  testing_support::TemporaryFolder folder;
  const fs::path work = folder.path() / "work";
  fs::create_directories(work);
  fs::copy_file(testing_support::exampleDatabaseFile(), work / "EXAMPLES.OVP");
  const std::vector<std::string> arguments = {"--tem", "EXAMPLES.OVP", "EXIT"};
  const testing_support::ProgramEnding ending =
      testing_support::runProgramFile(arguments, {work, folder.path() / "home", folder.path() / "errors.txt"});
  EXPECT_EQ(ending.status, kExitNormal) << testing_support::fileContent(folder.path() / "errors.txt");
  testing_support::expectRunLog(testing_support::fileContent(work / "EXAMPLES.LOG"), arguments, kExitNormal, {});
}

// The command identifiers of the menu's items, popups' items included.
void collectItems(const std::vector<platform::MenuItemSpec>& items, std::vector<int>& ids) {
  for (const platform::MenuItemSpec& item : items) {
    if (item.popup) {
      collectItems(item.items, ids);
    } else if (!item.separator) {
      ids.push_back(item.id);
    }
  }
}
std::vector<int> itemsOfMenu(int menu) {
  std::vector<int> ids;
  const auto found = resources().menus.find(menu);
  if (found != resources().menus.end()) collectItems(found->second.items, ids);
  return ids;
}

// The items the menus carry whose command has no body: choosing them does nothing.
const std::set<int> kItemsWithoutBody = {40113, 40117, 40143, 40046, 40152, 40153, 40189, 40220, 40221};

// What each mode shows: the menus of the root window, of the sounding window on the example's Wenner
// sounding and of the profile window on its TEM profile; the About box; the floating menus
// of the root toolbar's New Sounding and ASCII Data File buttons (0: the button is greyed); the data
// type a new sounding starts as; the linear data axis; the profile's TEM flag; whether the well-log
// window shows the vertical resistivity's items (a well log read through the root menu; the reduced
// menus import none).
struct ModeCase {
  MenuMode mode;
  int rootMenu;
  int soundingMenu;
  int profileMenu;
  int aboutDialog;
  int newSoundingPopup;
  int importPopup;
  std::string_view newSoundingType;  // empty: as the start-up leaves it
  bool linearDataAxis;
  bool profileIsTem;
  bool verticalLogItems;
};
constexpr ModeCase kModeCases[] = {
    {MenuMode::Land, 30011, 30013, 30043, 114, 30005, 30002, "", false, true, false},
    {MenuMode::Marine, 30022, 30023, 30040, 268, 30028, 30027, kMarineTEMInlineE, true, false, true},
    {MenuMode::SurfaceToBorehole, 30033, 30036, 30043, 114, 30034, 30035, kSurfaceBoreholeEz, false, true, false},
    {MenuMode::Tem, 30011, 30026, 30043, 114, 30005, 30002, "", false, true, false},
    {MenuMode::Reduced, 30045, 30046, 30043, 114, 0, 0, "", false, true, false},
};

// The floating menu a root toolbar button shows (Cancel chosen in it); 0 when the button is greyed.
int floatingMenuOfButton(ScriptedSession& session, int button) {
  FloatingMenuScript menus;
  menus.choose(kPopupCancel);
  if (!session.click(button, kRootWindow)) return 0;
  return menus.shown().size() == 1 ? menus.shown()[0].menuId : -1;
}

TEST(MenuModes, EachModeShowsItsOwnMenusAndEveryItemReachesItsCommand) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(std::string(menuModeOption(c.mode)));
    const auto session = testing_support::startExampleSession(kAungSanWenner, c.mode);
    ASSERT_NE(session, nullptr);
    Shell& shell = session->shell();
    const StateCommon& modes = stateCommon();
    EXPECT_EQ(modes.MarineMode, c.mode == MenuMode::Marine);
    EXPECT_EQ(modes.BoreholeMode, c.mode == MenuMode::SurfaceToBorehole);
    EXPECT_EQ(modes.TemMode, c.mode == MenuMode::Tem);
    EXPECT_EQ(modes.ReducedMode, c.mode == MenuMode::Reduced);
    ASSERT_GT(modes.SoundingWindow, 0);
    ASSERT_GT(modes.ProfileWindow, 0);
    const int rootMenu = windowSlot(kRootWindow).menuId;
    const int soundingMenu = windowSlot(modes.SoundingWindow).menuId;
    EXPECT_EQ(rootMenu, c.rootMenu);
    EXPECT_EQ(soundingMenu, c.soundingMenu);
    EXPECT_EQ(windowSlot(modes.ProfileWindow).menuId, c.profileMenu);
    EXPECT_EQ(shell.ProfileIsTEM, c.profileIsTem);
    EXPECT_EQ(modes.LinearDataAxis, c.linearDataAxis);
    if (!c.newSoundingType.empty()) {
      EXPECT_EQ(shell.NewSounding.DataType.view(), c.newSoundingType);
    }

    // Every item of the two menus the windows show has its command's body in the command table, or is
    // one of the items without one.
    for (const int menu : {rootMenu, soundingMenu}) {
      const std::vector<int> items = itemsOfMenu(menu);
      EXPECT_GT(items.size(), 10u) << menu;
      for (const int id : items) {
        const CommandEntry* entry = findCommand(id);
        EXPECT_TRUE((entry != nullptr && entry->body != nullptr) || kItemsWithoutBody.contains(id))
            << "menu " << menu << " item " << id << " reaches no command";
      }
    }

    // Help > About through the root menu; the two floating menus through the root toolbar.
    DialogScript about;
    about.next().press(kDialogButtonOk);
    ASSERT_TRUE(session->choose(kAboutCommand, kRootWindow));
    ASSERT_EQ(about.shown().size(), 1u);
    EXPECT_EQ(about.shown()[0].dialog, c.aboutDialog);
    // The root window is current for the toolbar's buttons; the import button is greyed while a
    // profile is open.
    session->closeProfileWindow();
    WindowChoose(kRootWindow);
    EXPECT_EQ(floatingMenuOfButton(*session, testing_support::kNewSoundingButton), c.newSoundingPopup);
    EXPECT_EQ(floatingMenuOfButton(*session, kAsciiDataFile), c.importPopup);

    const fs::path log = session->folder() / "BLOCKS.LOG";
    testing_support::writeBlockyLog(log);
    StandardDialogScript files;
    files.chooseFiles({log.string()});
    DialogScript columns;
    testing_support::answerBlockyLogColumns(columns);
    if (session->choose(testing_support::kImportWellLogCommand, kRootWindow)) {
      ASSERT_GT(modes.WellLogWindow, 0);
      for (const int item : kVerticalLogItems) {
        EXPECT_EQ(windowSlot(modes.WellLogWindow).menu->carries(item), c.verticalLogItems) << item;
      }
    } else {
      EXPECT_EQ(c.mode, MenuMode::Reduced) << "the well log is imported through the root menu";
    }
    EXPECT_TRUE(session->boxTexts().empty()) << session->boxTexts().front();
  }
}

TEST(MenuModes, TheReducedModeOffersNoCommandThatCreatesOpensOrImportsData) {
  const auto session = testing_support::startExampleSession(kAungSanWenner, MenuMode::Reduced);
  ASSERT_NE(session, nullptr);
  const int soundingWindow = stateCommon().SoundingWindow;
  int dataCommands = 0;
  for (const CommandEntry& entry : commandTable()) {
    const std::string_view text = entry.itemText;
    const bool createsOpensOrImports = text.starts_with("File > New > Sounding") || text.starts_with("File > Open") ||
                                       text.starts_with("File > Import") || text.starts_with("File > Load") ||
                                       text.starts_with("TEM Data >");
    if (!createsOpensOrImports) continue;
    ++dataCommands;
    for (const int window : {kRootWindow, soundingWindow}) {
      EXPECT_FALSE(session->choose(entry.id, window)) << entry.itemText << " offered in window " << window;
    }
  }
  EXPECT_GT(dataCommands, 30);
  // The toolbars' buttons of the same commands are greyed, in the root and the sounding window.
  for (const int window : {kRootWindow, soundingWindow}) {
    for (const int button : {testing_support::kNewSoundingButton, kOpenCommand, kAsciiDataFile}) {
      WindowChoose(window);
      EXPECT_FALSE(session->click(button, window)) << button << " in window " << window;
    }
  }
  EXPECT_EQ(session->shell().Database.NumSoundings, 7);
  EXPECT_TRUE(session->dialogsShown().empty());
}

// The empymod case of a marine TEM broadside E step-off series at 1 km, the source 1 m above the sea
// floor (the default digital-filter method's place), over the thin resistor.
const testing_support::MarineReferenceCase& broadsideReference() {
  for (const auto& c : testing_support::marineReferenceCases()) {
    if (c.type == kMarineTEMBroadsideE && c.waveform == "STEP OFF" && c.range == 1000.0f && c.sourceHeight == 1.0f &&
        c.dipoleLength == 1.0f && c.model == 0) {
      return c;
    }
  }
  ADD_FAILURE() << "no such reference case";
  return testing_support::marineReferenceCases().front();
}
const std::vector<float> kThinResistor = {1.0f, 50.0f, 1.0f, 1000.0f, 100.0f};

// A session started with the mode's option, nothing loaded.
class ModeSession : public ::testing::Test {
 protected:
  void startIn(MenuMode mode) {
    session_ = std::make_unique<ScriptedSession>(std::vector<std::string>{std::string(menuModeOption(mode))});
    ASSERT_TRUE(session_->start());
  }
  Shell& shell() { return session_->shell(); }
  SoundingRecord& sounding() { return shell().WorkSounding; }
  int soundingWindow() const { return stateCommon().SoundingWindow; }

  // Calculate > Forward on the model given; each computed value against its expected one within
  // the relative tolerance of itself plus the absolute one.
  void expectForward(const std::vector<float>& model, const std::vector<double>& expected, double relative,
                     double absolute, int component = 1) {
    ASSERT_EQ(PutModel(sounding(), testing_support::layeredModel(model)), 0);
    ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, soundingWindow()));
    ASSERT_TRUE(isTrue(sounding().ResponseValid));
    ASSERT_EQ(sounding().NumPoints, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(sounding().SVOLT(static_cast<int>(i) + 1, component), expected[i],
                  relative * std::abs(expected[i]) + absolute)
          << "point " << i + 1;
    }
  }
  // Calculate > Inverse > Single Iteration from a start away from the model: the misfit falls by
  // more than the share given.
  void expectOneInversionStepFits(const std::vector<float>& start, float share, bool thicknessesHeld = false) {
    const std::vector<int> held = thicknessesHeld ? testing_support::thicknessParameters(start) : std::vector<int>{};
    ASSERT_EQ(PutModel(sounding(), testing_support::layeredModel(start, held)), 0);
    ASSERT_TRUE(session_->choose(testing_support::kForwardCommand, soundingWindow()));
    const float before = sounding().MisfitPercent;
    ASSERT_TRUE(session_->choose(kSingleIteration, soundingWindow()));
    ASSERT_TRUE(isTrue(sounding().ResponseValid));
    EXPECT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
    EXPECT_LT(sounding().MisfitPercent, (1.0f - share) * before) << "from " << before;
  }
  // The sounding's name asked (a modal dialog) at the end of a new sounding's entry.
  static void nameTheSounding(DialogScript& script, const std::string& name) {
    script.next().type(testing_support::kSoundingNameField, name).press(kDialogButtonOk);
  }

  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(ModeSession, AMarineTemSoundingTypedInComputesEmpymodsSeriesInvertsAndPrints) {
  startIn(MenuMode::Marine);
  const testing_support::MarineReferenceCase& reference = broadsideReference();
  DialogScript script;
  script.whileShown(kMarineTemDialog).press(kBroadsideButton).press(kDialogButtonOk);
  DialogScript& grid = script.whileShown(kMarineTemEntryDialog);
  for (std::size_t i = 0; i < reference.times.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid.cell(kMarineTemGrid, 2, row, exactText(reference.times[i])).cell(kMarineTemGrid, 3, row, exactText(reference.values[i]));
  }
  grid.moveTo(kMarineTemGrid, 2, 1)
      .type(1125, "1000")  // the offset
      .type(1060, "1")     // the source's length
      .type(1346, "1000")  // the sea's depth
      .type(1516, "999")   // the source's depth
      .type(1519, "1000")  // the receiver's depth
      .type(1347, "0.3")   // the sea's resistivity
      .press(kDialogButtonOk);
  nameTheSounding(script, "SEA TEM");
  ASSERT_TRUE(session_->choose(kNewMarineTem, kRootWindow));
  ASSERT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
  ASSERT_EQ(shell().Database.NumSoundings, 1);
  EXPECT_EQ(sounding().DataType.view(), kMarineTEMBroadsideE);
  EXPECT_EQ(sounding().SoundingName.trimmed(), "SEA TEM");
  EXPECT_EQ(windowSlot(soundingWindow()).menuId, 30023);

  double largest = 0.0;
  for (const double v : reference.values) largest = std::max(largest, std::abs(v));
  // As the solver's own comparison with empymod: 0.1 % of each value and 0.01 % of the largest.
  expectForward(kThinResistor, reference.values, 1e-3, 1e-4 * largest);
  expectOneInversionStepFits({1.5f, 30.0f, 1.0f, 1000.0f, 100.0f}, 0.3f);

  // File > Print of the sounding window: its plot page and its data listing, read back.
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = true;
  settings.LPDATA = true;
  settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  DialogScript print;
  print.next().press(kDialogButtonOk);
  print.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kPrint, soundingWindow()));
  ASSERT_FALSE(printedPdfFile().empty());
  const fs::path pdf = session_->folder() / printedPdfFile();
  const testing_support::ToolRun text = testing_support::runTool("pdftotext " + testing_support::quoted(pdf) + " -", pdf.parent_path());
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("SEA TEM"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Marine TEM B-Side E"), std::string::npos) << text.out;
}

TEST_F(ModeSession, AMarineCsemSoundingTypedInComputesEmpymodsFieldAndInverts) {
  startIn(MenuMode::Marine);
  // empymod 2.5.4 (../shared/peers): an x-directed unit dipole 1 m above the floor of a 500 m sea of
  // 0.3 ohm-m (where a new sounding's source lies), receivers inline on the floor, 1 Hz, over 800 m
  // of 2 ohm-m, 50 m of 50 ohm-m and 2 ohm-m:
  //   empymod.dipole(src=[0, 0, 499], rec=[r, 0, 500], depth=[0, 500, 1300, 1350],
  //     res=[2e14, 0.3, 2, 50, 2], freqtime=1, ab=11, epermH=0, epermV=0, ht='qwe',
  //     htarg={rtol: 1e-12, atol: 1e-40}),
  // as |Ex| 2 pi r^3 and its phase in degrees.
  const std::vector<double> offsets = {1000.0, 2000.0, 4000.0};
  const std::vector<double> amplitudes = {1.769504477e-01, 1.492020535e-01, 7.372630402e-02};
  const std::vector<double> phases = {-43.577620, -94.293336, 165.389532};
  DialogScript script;
  script.whileShown(kMarineFemDialog).type(1125, "1").type(1346, "500").type(1347, "0.3").press(kDialogButtonOk);
  DialogScript& grid = script.whileShown(kMarineFemEntryDialog);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid.cell(kPairsGrid, 2, row, exactText(offsets[i]))
        .cell(kPairsGrid, 3, row, exactText(amplitudes[i]))
        .cell(kPairsGrid, 4, row, "1")
        .cell(kPairsGrid, 6, row, exactText(phases[i]))
        .cell(kPairsGrid, 7, row, "1");
  }
  grid.moveTo(kPairsGrid, 2, 1).press(kDialogButtonOk);
  nameTheSounding(script, "SEA CSEM");
  ASSERT_TRUE(session_->choose(kNewMarineFem, kRootWindow));
  ASSERT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
  ASSERT_EQ(shell().Database.NumSoundings, 1);
  EXPECT_EQ(sounding().DataType.view(), kMarineFEMInlineE);
  // Within 0.1 % of the amplitude and 0.05 degree of the phase.
  const std::vector<float> seabed = {2.0f, 50.0f, 2.0f, 800.0f, 50.0f};
  expectForward(seabed, amplitudes, 1e-3, 0.0, 1);
  expectForward(seabed, phases, 0.0, 0.05, 2);
  expectOneInversionStepFits({3.0f, 30.0f, 2.0f, 800.0f, 50.0f}, 0.3f);
}

TEST_F(ModeSession, AMarineColumnFileImportedThroughTheMarineMenuComputesEmpymodsSeries) {
  startIn(MenuMode::Marine);
  const testing_support::MarineReferenceCase& reference = broadsideReference();
  const fs::path file = session_->folder() / "BROADSIDE.DAT";
  {
    std::ofstream out(file, std::ios::binary);
    out << "time value\r\n";
    for (std::size_t i = 0; i < reference.times.size(); ++i) {
      out << exactText(reference.times[i]) << '\t' << exactText(reference.values[i]) << "\r\n";
    }
  }
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  DialogScript script;
  script.whileShown(kMarineTemDialog)
      .press(kBroadsideButton)
      .type(1125, "1000")
      .type(1346, "1000")
      .type(1516, "999")
      .type(1519, "1000")
      .type(1347, "0.3")
      .press(kDialogButtonOk);
  script.whileShown(kMarineColumnsDialog).type(1222, "1").type(1223, "2").press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kImportMarineTem, kRootWindow));
  ASSERT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
  ASSERT_EQ(shell().Database.NumSoundings, 1);
  EXPECT_EQ(sounding().DataType.view(), kMarineTEMBroadsideE);
  for (std::size_t i = 0; i < reference.values.size(); ++i) {
    EXPECT_FLOAT_EQ(sounding().VOLTS(static_cast<int>(i) + 1, 1), static_cast<float>(reference.values[i]));
  }
  sounding().DipoleLength = 1.0f;  // the column file's source is a point dipole
  double largest = 0.0;
  for (const double v : reference.values) largest = std::max(largest, std::abs(v));
  expectForward(kThinResistor, reference.values, 1e-3, 1e-4 * largest);
}

TEST_F(ModeSession, ASurfaceToBoreholeSoundingTypedInComputesEmpymodsSeriesAndInverts) {
  startIn(MenuMode::SurfaceToBorehole);
  // empymod's Ez step-off series 150 m down the borehole (surface_borehole_reference.h) as the
  // sounding holds it: divided by the wire's normalisation, and of the opposite sign (the wire's
  // current enters the ground at its first end).
  constexpr float kDepth = 150.0f;
  const double r1 = std::hypot(testing_support::kBoreholeEast - testing_support::kWireEast1,
                               testing_support::kBoreholeNorth - testing_support::kWireNorth1);
  const double r2 = std::hypot(testing_support::kBoreholeEast - testing_support::kWireEast2,
                               testing_support::kBoreholeNorth - testing_support::kWireNorth2);
  const double normalisation =
      2 * std::numbers::pi * std::pow(r1 * r2, 3) / (static_cast<double>(kDepth) * (std::pow(r2, 3) - std::pow(r1, 3)));
  std::vector<double> expected;
  for (const auto& row : testing_support::boreholeReferenceRows()) {
    if (row.component != "Ez" || row.waveform != "STEP OFF" || row.depth != kDepth) continue;
    for (const double v : row.values) expected.push_back(-normalisation * v);
  }
  ASSERT_EQ(expected.size(), testing_support::kBoreholeTimes.size());

  DialogScript script;
  script.whileShown(kBoreholeDialog)
      .press(kBoreholeEzButton)
      .type(1507, exactText(testing_support::kWireEast1))
      .type(1509, exactText(testing_support::kWireNorth1))
      .type(1510, exactText(testing_support::kWireEast2))
      .type(1506, exactText(testing_support::kWireNorth2))
      .type(1521, exactText(testing_support::kBoreholeEast))
      .type(1520, exactText(testing_support::kBoreholeNorth))
      .type(1519, exactText(kDepth))
      .press(kDialogButtonOk);
  DialogScript& grid = script.whileShown(kBoreholeEntryDialog);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid.cell(kMarineTemGrid, 2, row, exactText(testing_support::kBoreholeTimes[i])).cell(kMarineTemGrid, 3, row, exactText(expected[i]));
  }
  grid.moveTo(kMarineTemGrid, 2, 1).press(kDialogButtonOk);
  nameTheSounding(script, "HOLE 150");
  ASSERT_TRUE(session_->choose(kNewBoreholeSounding, kRootWindow));
  ASSERT_TRUE(session_->boxTexts().empty()) << session_->boxTexts().front();
  ASSERT_EQ(shell().Database.NumSoundings, 1);
  EXPECT_EQ(sounding().DataType.view(), kSurfaceBoreholeEz);
  EXPECT_EQ(windowSlot(soundingWindow()).menuId, 30036);
  double largest = 0.0;
  for (const double v : expected) largest = std::max(largest, std::abs(v));
  // As the solver's own comparison with empymod: 0.1 % of each value and of the largest.
  const std::vector<float> earth = {100.0f, 10.0f, 100.0f, 200.0f, 200.0f};
  expectForward(earth, expected, 1e-3, 1e-3 * largest);
  // Four times fit three resistivities, the layers' thicknesses held.
  expectOneInversionStepFits({150.0f, 6.0f, 100.0f, 200.0f, 200.0f}, 0.3f, true);
}

}  // namespace menu_modes
}  // namespace
}  // namespace orva
