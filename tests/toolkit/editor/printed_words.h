#pragma once
// What an editor printed to a PDF file: its words as pdftotext reads them (installed by
// tools/setup), compared with the words of a text, blanks and line ends between them ignored.

#include "tests/support/vector_readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

inline std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\f' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  return words;
}

// pdftotext's text of the file (pages ended by form feeds).
inline std::string pdfText(const std::filesystem::path& pdf) {
  const ToolRun text = runTool("pdftotext -layout " + quoted(pdf) + " -", pdf.parent_path());
  EXPECT_EQ(text.status, 0) << text.err;
  return text.out;
}

}  // namespace orva::testing_support
