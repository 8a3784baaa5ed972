#pragma once
// A folder holding what saves of a database file that were killed leave there (hidden work files
// of the database file, of its backups and of the names its result takes beside it, whose writer
// is gone) among a user's own files that only look like work files: the clean-up at the next open
// or save of that database removes the first and keeps the second.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace orva::testing_support {

// The number of a process that has ended.
inline pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

struct LeftFile {
  std::string name;
  bool leftover;             // a killed save's work file, which goes; else a user's file, which stays
  std::string secondNameOf;  // the user's file it is a second name of (a hard link); empty: a file of its own
};

// The database file stem + extension's leftovers and look-alikes, each written by the ended writer.
inline std::vector<LeftFile> leftWorkFilesAndLookAlikes(std::string_view stem, std::string_view extension,
                                                        pid_t writer) {
  const std::string pid = std::to_string(writer);
  const std::string file = std::string(stem) + std::string(extension);
  const std::string beside = std::string(stem) + ".new" + std::string(extension);
  return {
      {"." + file + ".orva-" + pid + "-Ab3dE9", true, ""},
      {"." + file + ".bak.orva-" + pid + "-Cd4eF5", true, ""},
      {"." + file + ".bak2.orva-" + pid + "-Gh6iJ7", true, ""},
      {"." + beside + ".orva-" + pid + "-Kl8mN0", true, ""},
      {".photos.orva-" + pid + "-summer", false, ""},
      {".thesis.tex.orva-" + pid + "-backup", false, ""},
      {"." + file + ".old.orva-" + pid + "-Ab3dE9", false, ""},     // another file's name
      {"." + file + ".bak0.orva-" + pid + "-Ab3dE9", false, ""},    // no backup's name
      {"." + file + ".orva-0" + pid + "-Ab3dE9", false, ""},        // no process number as written
      {"." + file + ".orva-" + pid + "-Zz9Yy8", false, "notes.txt"}, // a second name of a user's file
  };
}

// Writes the files into the folder (again where they are gone; a second name where it is not yet).
inline void placeLeftFiles(const std::filesystem::path& folder, const std::vector<LeftFile>& files) {
  for (const LeftFile& file : files) {
    if (file.secondNameOf.empty()) {
      writeWholeFile(folder / file.name, file.leftover ? "a killed save's work file" : "a user's own file");
      continue;
    }
    if (!std::filesystem::exists(folder / file.secondNameOf)) writeWholeFile(folder / file.secondNameOf, "notes");
    if (!std::filesystem::exists(folder / file.name)) {
      std::filesystem::create_hard_link(folder / file.secondNameOf, folder / file.name);
    }
  }
}

// What of the files is not as a clean-up leaves it: each leftover still there, each user's file
// gone; empty when none.
inline std::string leftFilesFault(const std::filesystem::path& folder, const std::vector<LeftFile>& files) {
  std::string fault;
  for (const LeftFile& file : files) {
    const bool there = std::filesystem::exists(folder / file.name);
    if (there && file.leftover) fault += " left: " + file.name;
    if (!there && !file.leftover) fault += " removed: " + file.name;
  }
  return fault;
}

}  // namespace orva::testing_support
