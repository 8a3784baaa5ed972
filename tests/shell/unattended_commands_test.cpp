// The command line's words: what argument 1 names, the commands of an unattended run, SMOOTH's
// values and the run log's lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/safe_file_name.h"
#include "shell/core/unattended_commands.h"

namespace orva {
namespace {

TEST(CommandLineWords, ArgumentOneIsTestedUpperCasedForItsNameAnywhereInTheText) {
  struct Row {
    const char* argument;
    FirstArgument kind;
  };
  // The text .OVP counts wherever it stands, so A.OVP.BAK is still a database, and it wins over
  // .USF when a name holds both, as X.OVP.USF does.
  const Row rows[] = {
      {"SURVEY.OVP", FirstArgument::Database}, {"survey.ovp", FirstArgument::Database},
      {"A.OVP.BAK", FirstArgument::Database},  {"/data/LINE1.usf", FirstArgument::UsfFile},
      {"X.OVP.USF", FirstArgument::Database},  {"site.Edi", FirstArgument::EdiFile},
      {"notes.txt", FirstArgument::Other},     {"", FirstArgument::Other},
  };
  for (const Row& row : rows) EXPECT_EQ(firstArgumentKind(row.argument), row.kind) << row.argument;
  // Two things decide the answer: the kind of argument 1, and whether a word that isn't blank
  // follows it. The command itself may be in either case.
  EXPECT_TRUE(asksForUnattendedRun({"S.OVP", "EXIT"}));
  EXPECT_TRUE(asksForUnattendedRun({"L.USF", "batch"}));
  EXPECT_FALSE(asksForUnattendedRun({"S.OVP"}));
  EXPECT_FALSE(asksForUnattendedRun({"S.OVP", " , "})) << "blank once commas are blanks";
  // An EDI file as argument 1 rules out an unattended run even with a command after it.
  EXPECT_FALSE(asksForUnattendedRun({"X.EDI", "EXIT"}));
  // A name of no known kind with commands after it is an unattended run too: it never waits.
  EXPECT_TRUE(asksForUnattendedRun({"SURVEY", "EXIT"}));
  EXPECT_TRUE(asksForUnattendedRun({"notes.txt", "SMOOTH,4,1,10,100"}));
}

TEST(CommandLineWords, ADatabaseNamedWithoutItsExtensionGetsTheOpenCommandsExtension) {
  EXPECT_EQ(databaseNameWithExtension("SURVEY"), "SURVEY.OVP");
  EXPECT_EQ(databaseNameWithExtension("data/line91"), "data/line91.OVP");
  EXPECT_EQ(databaseNameWithExtension("my.data/LINE"), "my.data/LINE.OVP") << "a dot in a folder is no extension";
  // An empty result is how the function says that no database is named, so a caller has to test
  // for it before opening anything.
  EXPECT_EQ(databaseNameWithExtension("notes.txt"), "") << "another extension names no database";
  // A path ending in its slash has no file name to extend.
  EXPECT_EQ(databaseNameWithExtension("data/"), "");
}

TEST(CommandLineWords, EachWordTakesTheFirstCommandItHolds) {
  struct Row {
    const char* argument;
    UnattendedCommand command;
  };
  // First means first in the order of testing, not in the text: SMOOTHEXIT gives Exit although
  // SMOOTH stands earlier in it. ExportSmooth holds SMOOTH as well, so the longer keyword has to
  // be tested before the shorter one. An empty word counts as Exit.
  const Row rows[] = {
      {"", UnattendedCommand::Exit},
      {"exit", UnattendedCommand::Exit},
      {"EXITNOW", UnattendedCommand::Exit},
      {"ExportSmooth", UnattendedCommand::ExportSmooth},
      {"BATCH", UnattendedCommand::Batch},
      {"smooth,4,10,100,1000", UnattendedCommand::Smooth},
      {"SMOOTHEXIT", UnattendedCommand::Exit},
      {"FOO", UnattendedCommand::Unknown},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(unattendedCommandOf(unattendedWord(row.argument)), row.command) << row.argument;
  }
  EXPECT_EQ(unattendedWord("smooth,4\t10"), "SMOOTH 4 10");
}

TEST(CommandLineWords, SmoothReadsACountAndThreeRealsAfterItsKeyword) {
  SmoothValues values;
  ASSERT_TRUE(readSmoothValues(unattendedWord("SMOOTH,4,10,100,1000"), values));
  EXPECT_EQ(values.layers, 4);
  EXPECT_EQ(values.minimumDepth, 10.0f);
  EXPECT_EQ(values.maximumDepth, 100.0f);
  EXPECT_EQ(values.startingValue, 1000.0f);
  EXPECT_TRUE(smoothValuesValid(values));
  for (const char* bad : {"SMOOTH", "SMOOTH,4,10,100", "SMOOTH,4.5,10,100,1000", "SMOOTH,4,abc,100,1000", "SMOOTH,,,,"}) {
    // A fresh struct for each row keeps values from an earlier read out of this one.
    SmoothValues read;
    EXPECT_FALSE(readSmoothValues(unattendedWord(bad), read)) << bad;
  }
  // Reading and validity are separate checks: a count of 0 parses, and only smoothValuesValid
  // turns it down.
  ASSERT_TRUE(readSmoothValues(unattendedWord("SMOOTH,0,1,1,1"), values));
  EXPECT_FALSE(smoothValuesValid(values));
  // The count is right-aligned in 5 columns and each real in 11, with two decimals.
  EXPECT_EQ(invalidSmoothLine(values), "INVALID SMOOTH PARAMETER:    0       1.00       1.00       1.00");
  // The count and starting value are good here, so the refusal comes from the depths, whose
  // maximum of -2 lies below the minimum of 1.
  ASSERT_TRUE(readSmoothValues(unattendedWord("SMOOTH,5,1,-2,3"), values));
  EXPECT_FALSE(smoothValuesValid(values));
  // Each word is read whole: a script's value keeps its exponent and its last digits, and a count
  // its digits past the fifth.
  ASSERT_TRUE(readSmoothValues(
      unattendedWord("SMOOTH,0000012,1.500000000000000000e+00,1.257694000000000045e+02,3.162277660168379e-05"), values));
  // Cut to five characters, 0000012 would read as 0.
  EXPECT_EQ(values.layers, 12);
  EXPECT_EQ(values.minimumDepth, 1.5f);
  EXPECT_EQ(values.maximumDepth, 125.7694f);
  EXPECT_EQ(values.startingValue, 3.162277660168379e-05f);
}

TEST(CommandLineWords, TheRunLogsLinesAndNamesAreThoseOfTheDatabase) {
  const std::string line = unknownCommandLine("FOO");
  // The word is padded with blanks to 256 characters: 3 for FOO and 253 blanks.
  EXPECT_EQ(line, "Unknown command string: FOO" + std::string(253, ' '));
  // A longer word is cut to the same 256, after the 24 characters of the fixed text.
  EXPECT_EQ(unknownCommandLine(std::string(300, 'X')).size(), 24u + 256u);
  EXPECT_EQ(fileNamedAfterDatabase(Name24("SURVEY"), ".LOG"), "SURVEY.LOG");
  // The leading dot and both slashes become underscores, while the second dot stays, so the name
  // can't lead into another folder.
  EXPECT_EQ(fileNamedAfterDatabase(Name24("../up/x"), ".LOG"), "_._up_x.LOG");
  // An empty database name gives no file name at all, not a bare extension.
  EXPECT_EQ(fileNamedAfterDatabase(Name24(""), ".XYZ"), "");
}

}  // namespace
}  // namespace orva
