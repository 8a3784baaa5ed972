// File > Print and File > Export > DXF and CGM Graphics File through the program's own loop on a
// copy of the example database, each chosen in its window's menu, the Print Selection, the page
// set-up and the file dialog answered by script. Without a printer a print is one PDF in the database's
// folder named after what it holds (its title too), which pdfinfo counts and pdftoppm draws; the
// DXF files are read and audited by ezdxf, whose drawing of the page overlaps the window's own
// picture (at least 90 % of each one's ink within 3 pixels of the other's, texts masked: fonts
// differ); LibreOffice reads the CGM files.
// The page size and shifts chosen in the page set-up are offered again after a restart.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/cgm_walker.h"
#include "tests/support/metafile_readers.h"
#include "tests/support/page_setup_answer.h"
#include "tests/support/text_boxes.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::print_commands_session {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr int kWmfExport = 40030;
constexpr int kDxfExport = 40059;
constexpr int kPrintSelectionDialog = 109;
constexpr int kPrintedStatusPart = 1;
constexpr int kComparedWidth = 800;  // the windows whose drawings are compared, in pixels
constexpr int kComparedHeight = 640;

// The pages of a PDF as pdfinfo counts them; 0 when it cannot read the file.
int printedPdfPages(const fs::path& pdf) {
  const ToolRun info = runTool("pdfinfo " + quoted(pdf), pdf.parent_path());
  const std::size_t at = info.out.find("Pages:");
  if (info.status != 0 || at == std::string::npos) return 0;
  return std::atoi(info.out.c_str() + at + 6);
}

// The ink pdftoppm draws of the PDF's first page (dark pixels at 50 dots an inch).
int printedPdfInk(const fs::path& pdf) {
  const ToolRun run = runTool("pdftoppm -gray -r 50 -f 1 -l 1 -singlefile " + quoted(pdf) + " " +
                                  quoted(pdf.parent_path() / "page"),
                              pdf.parent_path());
  if (run.status != 0) return 0;
  return inkOf(readPgm(pdf.parent_path() / "page.pgm"), 200).count();
}

class PrintCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    testsFolder_ = fs::current_path();  // the session makes its own folder current
    session_ = startExampleSession(1);
    ASSERT_NE(session_, nullptr);
    ASSERT_GT(stateCommon().SoundingWindow, 0);
    ASSERT_GT(stateCommon().ProfileWindow, 0) << "the example database opens with its profile";
  }
  ScriptedSession& session() { return *session_; }

  // The sounding window printed by File > Print, the Print Selection (its plot page, and its data
  // and model listings when asked) and the page set-up answered with OK: the PDF, none when
  // nothing was printed.
  fs::path printedSoundingWindow(bool listings) {
    SettingsCommon& settings = settingsCommon();
    settings.LPGRAPH = true;
    settings.LPDATA = settings.LPMODEL = listings;
    settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
    session().dialogs.next().press(kDialogButtonOk);
    session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonOk);
    EXPECT_TRUE(session().choose(kPrint, stateCommon().SoundingWindow));
    return printedPdfFile().empty() ? fs::path() : fs::path(printedPdfFile());
  }

  // The window's plot written by the command into a file the file dialog is answered with; the
  // texts the redraws drew are kept in boxes.
  fs::path exported(int command, int window, const std::string& name, TextBoxes& boxes) {
    const fs::path file = session().folder() / name;
    files_.chooseFiles({file.string()});
    GraphicsDevices& devices = graphicsDevices();
    GraphicsDevice* const screen = std::exchange(devices.screen, &boxes);
    const bool chosen = session().choose(command, window);
    devices.screen = screen;
    EXPECT_TRUE(chosen);
    return file;
  }

  // The DXF of a window: read and audited by ezdxf, and its page as ezdxf draws it on the window's
  // pixels overlapping the window's picture.
  void expectDxfOfWindow(int window, const std::string& name) {
    SCOPED_TRACE(name);
    windowSlot(window).native->place(0, 0, kComparedWidth, kComparedHeight);  // room for the texts' masks
    session().resize(window);
    TextBoxes boxes(graphicsDevices().screen);
    const fs::path dxf = exported(kDxfExport, window, name, boxes);
    ASSERT_TRUE(fs::exists(dxf));
    const ToolRun audit = dxfAudit(dxf);
    ASSERT_EQ(audit.status, 0) << audit.out << audit.err;
    const int width = windowCanvas(window)->width();
    const int height = windowCanvas(window)->height();
    ASSERT_EQ(width, kComparedWidth);
    // The driver stretches the window over the page: ezdxf draws the page one pixel a point, and
    // that picture is stretched back over the window's pixels.
    const GreyPage page = dxfDrawing(dxf, hardcopyOption(1), hardcopyOption(2));
    ASSERT_GT(page.width, 0) << "ezdxf did not draw " << dxf;
    const GreyPage drawn = resampled(page, width, height);
    const std::vector<PixelBox> masks = boxes.masks(height);
    const InkPicture screenInk = inkOf(windowGrey(window, width, height), 250, masks);
    const InkPicture readerInk = inkOf(drawn, 250, masks);
    EXPECT_GT(screenInk.count(), 2000);
    EXPECT_GT(inkNear(screenInk, readerInk, 3), 0.9);
    EXPECT_GT(inkNear(readerInk, screenInk, 3), 0.9);
  }

  // ezdxf's audit of the files (tests/support/dxf_reader.py).
  ToolRun dxfAudit(const fs::path& dxf) const {
    return runTool("/usr/bin/python3 " + quoted(testsFolder_ / "support" / "dxf_reader.py") + " audit " + quoted(dxf),
                   dxf.parent_path());
  }
  // ezdxf's drawing of the page of width x height points, one pixel a point (the reader is found
  // from the tests' folder).
  GreyPage dxfDrawing(const fs::path& dxf, int width, int height) const {
    const fs::path here = fs::current_path();
    fs::current_path(testsFolder_);
    GreyPage drawn = ezdxfPicture(dxf, width, height, width / 72.0, height / 72.0);
    fs::current_path(here);
    return drawn;
  }

  fs::path testsFolder_;
  std::unique_ptr<ScriptedSession> session_;
  StandardDialogScript files_;
};

TEST_F(PrintCommands, TheMapTheProfileAndTheSoundingWindowEachPrintAsOnePdfPageNamedAfterWhatItHolds) {
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = true;
  settings.LPDATA = settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  // The database, the profile and the sounding, each the PDF's name and title.
  for (const auto& [window, name] : {std::pair{kRootWindow, "EXAMPLES"}, {stateCommon().ProfileWindow, "Metzabok"},
                                     {stateCommon().SoundingWindow, "Mawlamyine 1"}}) {
    SCOPED_TRACE(name);
    const bool sounding = window == stateCommon().SoundingWindow;
    DialogScript answers;  // each print's own answers
    if (sounding) answers.next().press(kDialogButtonOk);  // Print Selection as it stands
    answers.whileShown(kPageSetupDialog).press(kDialogButtonOk);
    ASSERT_TRUE(session().choose(kPrint, window));
    std::vector<int> shown;
    for (const DialogScript::Shown& dialog : answers.shown()) shown.push_back(dialog.dialog);
    const std::vector<int> expected =
        sounding ? std::vector<int>{kPrintSelectionDialog, kPageSetupDialog} : std::vector<int>{kPageSetupDialog};
    EXPECT_EQ(shown, expected);
    const fs::path pdf = printedPdfFile();
    ASSERT_EQ(pdf.filename(), std::string(name) + ".pdf");
    EXPECT_TRUE(fs::equivalent(pdf.parent_path(), session().folder())) << pdf << ": beside the database";
    EXPECT_EQ(printedPdfPages(pdf), 1);
    EXPECT_THAT(runTool("pdfinfo " + quoted(pdf), session().folder()).out,
                ::testing::ContainsRegex(std::string("Title: +") + name + "\n"));
    EXPECT_GT(printedPdfInk(pdf), 500) << "the page shows the window's plot";
    EXPECT_EQ(windowSlot(window).native->statusText(kPrintedStatusPart), "Printed to " + printedPdfFile());
    fs::remove(pdf);
  }
  EXPECT_TRUE(session().boxTexts().empty());
}

// Every print to a PDF through the page set-up's print dialog (File > Print of the map, the
// profile and the sounding window with its listing pages, and Batch Print of the database): the
// dialog offers the file the program would write, and the PDF is written under the name typed
// there instead, in the folder typed, with nothing left under the offered name.
TEST_F(PrintCommands, EveryPrintWritesThePdfTheDialogNamesAndOffersTheProgramsOwnFirst) {
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = true;
  settings.LPDATA = settings.LPMODEL = true;
  settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  constexpr int kBatchPrint = 40138;
  struct Route {
    const char* name;  // what it holds: the name of the PDF the program would write
    int command;
    int window;
    int selections;  // the Print Selection and Batch Print Selection answered first
  };
  const Route routes[] = {{"EXAMPLES", kPrint, kRootWindow, 0},
                          {"Metzabok", kPrint, stateCommon().ProfileWindow, 0},
                          {"Mawlamyine 1", kPrint, stateCommon().SoundingWindow, 1},
                          {"EXAMPLES", kBatchPrint, kRootWindow, 2}};
  fs::create_directory(session().folder() / "typed");
  for (const Route& route : routes) {
    SCOPED_TRACE(std::string(route.name) + (route.command == kBatchPrint ? " (batch)" : ""));
    const fs::path typed = session().folder() / "typed" / (std::string(route.name) + " as typed.pdf");
    PrintDialogScript printer;
    printer.answerToFile(0, 1, typed.string());
    DialogScript answers;
    for (int k = 0; k < route.selections; ++k) answers.next().press(kDialogButtonOk);
    answers.whileShown(kPageSetupDialog).press(kPrinterButton).press(kDialogButtonOk);
    ASSERT_TRUE(session().choose(route.command, route.window));
    ASSERT_EQ(printer.shown(), 1);
    const fs::path offered = printer.offered()[0];
    EXPECT_EQ(offered.filename(), std::string(route.name) + ".pdf");
    EXPECT_TRUE(fs::equivalent(offered.parent_path(), session().folder())) << offered << ": beside the database";
    EXPECT_EQ(printedPdfFile(), typed.string());
    EXPECT_GE(printedPdfPages(typed), 1);
    EXPECT_FALSE(fs::exists(offered)) << "nothing under the offered name";
    fs::remove(typed);
  }
  EXPECT_TRUE(session().boxTexts().empty());
}

// A file dialog that chose another folder (a graphics file exported there) makes that folder the
// current one; a print still goes beside the database, where the person looks for it, and the
// status bar says the folder with the name.
TEST_F(PrintCommands, APrintGoesBesideTheDatabaseWhateverFolderAFileDialogChoseLast) {
  const int window = stateCommon().SoundingWindow;
  fs::create_directory(session().folder() / "elsewhere");
  TextBoxes boxes(graphicsDevices().screen);
  ASSERT_TRUE(fs::exists(exported(kDxfExport, window, "elsewhere/plot.dxf", boxes)));
  ASSERT_TRUE(fs::equivalent(fs::current_path(), session().folder() / "elsewhere")) << "the dialog's folder is current";
  const fs::path pdf = printedSoundingWindow(false);
  ASSERT_FALSE(pdf.empty());
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(fs::equivalent(pdf.parent_path(), session().folder())) << pdf;
  EXPECT_FALSE(fs::exists(session().folder() / "elsewhere" / pdf.filename()));
  const std::string status = windowSlot(window).native->statusText(kPrintedStatusPart);
  EXPECT_EQ(status, "Printed to " + printedPdfFile());
  EXPECT_TRUE(status.starts_with("Printed to /")) << status << ": the folder is said";
}

TEST_F(PrintCommands, TheSoundingWindowsListingPagesFollowItsPlotPageInOnePdf) {
  const int window = stateCommon().SoundingWindow;
  const fs::path pdf = printedSoundingWindow(true);
  ASSERT_FALSE(pdf.empty());
  EXPECT_GE(printedPdfPages(pdf), 2) << "the plot page, then the listing";
  const ToolRun text = runTool("pdftotext " + quoted(pdf) + " -", pdf.parent_path());
  ASSERT_EQ(text.status, 0);
  EXPECT_THAT(text.out, ::testing::HasSubstr("(Siemens)")) << "the model table of the listing";
  EXPECT_THAT(text.out, ::testing::Not(::testing::HasSubstr("Prepared for")))
      << "no report title is set: no \"Prepared for\" with nothing after it at the foot of a page";
  // The model table's last two titles stand apart on the page (the page's characters are wider than
  // the text listing's columns).
  const ToolRun words = runTool("pdftotext -raw " + quoted(pdf) + " -", pdf.parent_path());
  EXPECT_THAT(words.out, ::testing::HasSubstr("LONG. COND. TRANS. RES."));
  EXPECT_EQ(windowSlot(window).native->statusText(kPrintedStatusPart), "Printed to " + printedPdfFile());
}

// The plot's texts are printed at their fonts' own spacing: pdftotext reads whole words, not
// "A pparent R esistivity (O hm-m)".
TEST_F(PrintCommands, TheSoundingPlotsTitlesArePrintedAsWholeWords) {
  const fs::path pdf = printedSoundingWindow(false);
  ASSERT_FALSE(pdf.empty());
  const ToolRun text = runTool("pdftotext " + quoted(pdf) + " -", pdf.parent_path());
  ASSERT_EQ(text.status, 0);
  EXPECT_THAT(text.out, ::testing::HasSubstr("Apparent Resistivity (Ohm-m)"));
  EXPECT_THAT(text.out, ::testing::HasSubstr("Mawlamyine 1"));
  EXPECT_THAT(text.out, ::testing::HasSubstr("Spacing (m)"));
  EXPECT_THAT(text.out, ::testing::HasSubstr("Resistivity (Ohm-m)"));
  EXPECT_THAT(text.out, ::testing::HasSubstr("Depth (m)"));
}

TEST_F(PrintCommands, NothingTickedInThePrintSelectionOrACancelledPageSetUpPrintsNothing) {
  const int window = stateCommon().SoundingWindow;
  SettingsCommon& settings = settingsCommon();
  settings.LPGRAPH = false;
  settings.LPDATA = settings.LPMODEL = settings.LPBOUND = settings.LPRESOLV = settings.LPMODELS = false;
  session().dialogs.next().press(kDialogButtonOk);
  ASSERT_TRUE(session().choose(kPrint, window));
  EXPECT_EQ(session().dialogsShown(), std::vector<int>{kPrintSelectionDialog}) << "no page set-up";

  settings.LPGRAPH = true;
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.whileShown(kPageSetupDialog).press(kDialogButtonCancel);
  ASSERT_TRUE(session().choose(kPrint, window));
  EXPECT_EQ(session().dialogsShown(),
            (std::vector<int>{kPrintSelectionDialog, kPrintSelectionDialog, kPageSetupDialog}));
  for (const fs::directory_entry& entry : fs::directory_iterator(session().folder())) {
    EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
  }
  EXPECT_TRUE(session().boxTexts().empty());
}

TEST_F(PrintCommands, ThePageSetUpChosenIsOfferedAgainAfterARestart) {
  const SettingsCommon defaults;
  answerLandscapeWithMargins(session().dialogs, "20");
  ASSERT_TRUE(session().choose(kPrint, kRootWindow));
  const SettingsCommon chosen = settingsCommon();
  EXPECT_NE(chosen.IPRWIDTH, defaults.IPRWIDTH);
  EXPECT_GT(chosen.IPRWIDTH, chosen.IPRHEIGHT) << "landscape";
  EXPECT_NEAR(chosen.IPRXSHIFT, 57, 1) << "20 mm in points";
  EXPECT_NEAR(chosen.IPRYSHIFT, 57, 1);
  session().shell().ExitProgram();
  const std::string settingsText = fileContent(session().settingsFile());

  session_.reset();
  ScriptedSession restarted;
  fs::create_directories(restarted.settingsFile().parent_path());
  writeWholeFile(restarted.settingsFile(), settingsText);
  ASSERT_TRUE(restarted.start());
  EXPECT_EQ(settingsCommon().IPRWIDTH, chosen.IPRWIDTH);
  EXPECT_EQ(settingsCommon().IPRHEIGHT, chosen.IPRHEIGHT);
  restarted.dialogs.whileShown(kPageSetupDialog).press(kDialogButtonCancel);
  ASSERT_TRUE(restarted.choose(kPrint, kRootWindow));
  EXPECT_EQ(restarted.dialogsShown(), std::vector<int>{kPageSetupDialog});
  for (int option = 1; option <= 4; ++option) {
    const int kept[] = {chosen.IPRWIDTH, chosen.IPRHEIGHT, chosen.IPRXSHIFT, chosen.IPRYSHIFT};
    EXPECT_EQ(hardcopyOption(option), kept[option - 1]) << "the page set-up was offered option " << option;
  }
}

TEST_F(PrintCommands, TheDxfOfTheSoundingWindowAndOfTheMapIsTheWindowsPicture) {
  expectDxfOfWindow(stateCommon().SoundingWindow, "Mawlamyine 1.DXF");
  expectDxfOfWindow(kRootWindow, "map.DXF");
  ASSERT_EQ(files_.shown().size(), 2u);
  EXPECT_EQ(files_.shown()[0].filter, "DXF graphics file|*.DXF|");
  EXPECT_EQ(files_.shown()[0].title, "DXF graphics file");
  EXPECT_EQ(files_.shown()[0].flags, 47) << "a save dialog that asks before replacing";
  EXPECT_TRUE(session().boxTexts().empty());
}

TEST_F(PrintCommands, TheCgmOfTheSoundingAndProfileWindowsIsWholeAndLibreOfficeReadsIt) {
  std::vector<fs::path> files;
  for (const auto& [window, name] :
       {std::pair{stateCommon().SoundingWindow, "sounding.CGM"}, {stateCommon().ProfileWindow, "profile.CGM"}}) {
    SCOPED_TRACE(name);
    TextBoxes boxes(graphicsDevices().screen);
    files.push_back(exported(kCgmExport, window, name, boxes));
    ASSERT_EQ(walkCgm(fileContent(files.back())).error, "");
  }
  EXPECT_EQ(files_.shown().back().filter, "CGM graphics file|*.CGM|");
  const std::vector<GreyPage> pictures = libreOfficeCgmPictures(files);
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_GT(pictures[i].width, 0) << "LibreOffice did not read " << files[i];
  }
}

TEST_F(PrintCommands, TheWmfOfTheSoundingWindowAndOfTheMapIsReadByLibwmf) {
  for (const auto& [window, name] :
       {std::pair{stateCommon().SoundingWindow, "sounding.WMF"}, {kRootWindow, "map.WMF"}}) {
    SCOPED_TRACE(name);
    TextBoxes boxes(graphicsDevices().screen);
    const fs::path wmf = exported(kWmfExport, window, name, boxes);
    ASSERT_TRUE(fs::exists(wmf));
    const ToolRun read = metafileSvg(wmf, false, session().folder() / (std::string(name) + ".svg"));
    EXPECT_EQ(read.status, 0) << read.out << read.err;
    const std::string svg = fileContent(session().folder() / (std::string(name) + ".svg"));
    EXPECT_GT(svgElements(svg, "text"), 3) << "the window's texts";
  }
  EXPECT_EQ(files_.shown().back().filter, "WMF graphics file|*.WMF|");
  EXPECT_TRUE(session().boxTexts().empty()) << "nothing said not available";
}

TEST_F(PrintCommands, AnExportReplacesAnOldFileAndACancelledDialogWritesNothing) {
  const fs::path dxf = session().folder() / "old.DXF";
  writeWholeFile(dxf, "not a drawing");
  TextBoxes boxes(graphicsDevices().screen);
  exported(kDxfExport, stateCommon().SoundingWindow, "old.DXF", boxes);
  const ToolRun audit = dxfAudit(dxf);
  EXPECT_EQ(audit.status, 0) << audit.out << audit.err;

  files_.cancelFileDialog();
  ASSERT_TRUE(session().choose(kDxfExport, kRootWindow));
  std::vector<fs::path> drawings;
  for (const fs::directory_entry& entry : fs::directory_iterator(session().folder())) {
    if (entry.path().extension() == ".DXF") drawings.push_back(entry.path().filename());
  }
  EXPECT_EQ(drawings, std::vector<fs::path>{"old.DXF"});
}

TEST_F(PrintCommands, AnExportFromAWindowOfNoKindWritesADrawingWithNothingInIt) {
  const fs::path dxf = session().folder() / "nothing.DXF";
  files_.chooseFiles({dxf.string()});
  constexpr int kNoWindow = 37;
  session().command(kDxfExport, kNoWindow);
  ASSERT_TRUE(fs::exists(dxf));
  const ToolRun audit = dxfAudit(dxf);
  ASSERT_EQ(audit.status, 0) << audit.out << audit.err;
  EXPECT_THAT(audit.out, ::testing::HasSubstr("nothing.DXF 0 0"));
}

}  // namespace
}  // namespace orva::print_commands_session
