#pragma once
// A survey a test writes as XYZ text and imports: the choices the user made, the text, and the
// reader of its kind over that text.

#include <functional>
#include <istream>
#include <sstream>
#include <string>

#include "data/sounding_database.h"
#include "formats/xyz/xyz_dc_import.h"
#include "formats/xyz/xyz_emcond_import.h"
#include "formats/xyz/xyz_fem_import.h"
#include "formats/xyz/xyz_tem_import.h"

namespace orva::testing_support {

using XyzTextReader = std::function<void(SoundingDatabase&, std::istream&, bool&)>;

struct XyzGeneratedSurvey {
  std::string kind;
  std::function<void()> choose;  // the columns and template the user chose
  std::string text;
  XyzTextReader read;
};

// The readers, each told the text's line count (for its progress bar) where it asks for one.
struct XyzTextReaders {
  XyzTextReader fem, dc, tem, emConductivity;
};

inline XyzTextReaders xyzTextReaders(int lineFeeds) {
  return {
      [lineFeeds](SoundingDatabase& d, std::istream& t, bool& c) { readXyzFemText(d, t, "F.XYZ", lineFeeds, c); },
      [lineFeeds](SoundingDatabase& d, std::istream& t, bool& c) { readXyzDcText(d, t, "D.XYZ", lineFeeds, c); },
      [lineFeeds](SoundingDatabase& d, std::istream& t, bool& c) { readXyzTemText(d, t, "T.XYZ", lineFeeds, c); },
      [](SoundingDatabase& d, std::istream& t, bool& c) { readXyzEmCondText(d, t, "E.XYZ", c); },
  };
}

// The survey imported into a fresh database as the program imports it: the user's choices made,
// the profiles' storage set up, then the reader over the text. False when that failed or cancelled.
inline bool importXyzSurvey(const XyzGeneratedSurvey& survey, SoundingDatabase& database) {
  survey.choose();
  if (allocateProfileStorage(database) != 0) return false;
  bool cancel = true;
  std::istringstream lines(survey.text);
  survey.read(database, lines, cancel);
  return !cancel;
}

}  // namespace orva::testing_support
