#pragma once
// The rows of a printed data table read back from the PDF by pdftotext (-bbox): each row's words
// with where they begin on the page, for the listing tests of File > Print.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/vector_readers.h"

namespace orva::testing_support {

// One word of a row, where its text begins (points on the page, or characters in the text file).
struct RowWord {
  double left = 0.0;
  std::string text;
};
using TableRows = std::vector<std::vector<RowWord>>;

inline bool isNumber(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// The rows of the data table among lines of words: the lines whose words (the mask mark "*" left
// out, which in the text file follows the point number) are all numbers, the first the row's point
// number 1, 2, 3 ... in turn. The point number is taken off; what remains are the row's value columns.
inline TableRows dataRows(const std::vector<std::vector<RowWord>>& lines) {
  TableRows rows;
  for (std::vector<RowWord> line : lines) {
    if (!line.empty() && line.front().text.ends_with('*')) line.front().text.pop_back();
    std::erase_if(line, [](const RowWord& w) { return w.text.empty() || w.text == "*"; });
    if (line.size() < 3 || line.front().text != std::to_string(rows.size() + 1)) continue;
    if (!std::all_of(line.begin(), line.end(), [](const RowWord& w) { return isNumber(w.text); })) continue;
    line.erase(line.begin());
    rows.push_back(line);
  }
  return rows;
}

// The lines of the PDF's words (pdftotext -bbox), page after page, each line's words left to right.
// pdftotext cuts a word where its characters stand a little apart ("8.347E" "-04"): pieces less
// than half a character apart are joined again (the columns stand a character or more apart).
inline std::vector<std::vector<RowWord>> pdfLines(const std::filesystem::path& pdf) {
  constexpr double kJoinedGap = 2.5;  // points
  const ToolRun boxes = runTool("pdftotext -bbox " + quoted(pdf) + " -", pdf.parent_path());
  EXPECT_EQ(boxes.status, 0) << boxes.err;
  struct Piece {
    double left = 0.0;
    double right = 0.0;
    std::string text;
  };
  std::vector<std::vector<RowWord>> lines;
  const std::regex item(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::map<long, std::vector<Piece>> page;
  const auto endPage = [&] {
    for (auto& [y, pieces] : page) {
      std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.left < b.left; });
      std::vector<RowWord> words;
      double right = 0.0;
      for (const Piece& piece : pieces) {
        if (!words.empty() && piece.left - right < kJoinedGap) {
          words.back().text += piece.text;
        } else {
          words.push_back({piece.left, piece.text});
        }
        right = piece.right;
      }
      lines.push_back(words);
    }
    page.clear();
  };
  for (auto it = std::sregex_iterator(boxes.out.begin(), boxes.out.end(), item); it != std::sregex_iterator(); ++it) {
    if ((*it)[1].length() == 0) {
      endPage();
      continue;
    }
    page[std::lround(std::stod((*it)[2]))].push_back({std::stod((*it)[1]), std::stod((*it)[3]), (*it)[4]});
  }
  endPage();
  return lines;
}

}  // namespace orva::testing_support
