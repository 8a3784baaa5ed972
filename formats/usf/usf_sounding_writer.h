#pragma once
// The lines of one sounding as the block writers write them: keyword lines ("/KEYWORD: value"),
// the column line and the data lines, whose values are separated by ", ". Integers are written
// I12, reals F15.7 (TEM data E15.7), texts as they stand.
//
// A real that F15.7 cannot give back as the single-precision value the sounding holds (1e7 and
// above, -1e6 and below, digits past the seventh decimal: 2.2888e-5 Hz is no 0.0000229) is written
// in the exponent form 1PE15.d with the fewest decimals that give it back ("2.2888E-05"); USF
// values are words, which every reader reads in either form. A real that no float holds (not a
// number, infinite, beyond 3.4e38) is counted on the channel, so the export can list the
// soundings that would lose values before it writes them (see UsfOutput::unwritableValues).

#include "data/sounding_record.h"
#include "formats/usf/usf_keywords.h"
#include "formats/usf/usf_output.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace orva {

// A value of the sounding as the decimal it stands for: the shortest decimal that reads back as
// the same float (120.3, not 120.30000305), so that F15.7 writes the digits that were read.
double usfDecimalOf(float value);

// The ARRAY word the writers give a sounding's data type: the format's word for the DC arrays, MT
// and CSMT (MAGNETOTELLURICS), EM conductivity and the segmented sources; else the data type in
// upper case.
std::string usfArrayWordOf(const SoundingData& sounding);

// The data type a sounding comes back as when its file is read: the type of its ARRAY word, or the
// word itself (cut to 20 characters) for a word the readers do not know.
DataTypeName usfTypeReadBackOf(const SoundingData& sounding);

class UsfSoundingWriter {
 public:
  UsfSoundingWriter(const SoundingData& sounding, UsfOutput& channel) : s_(sounding), channel_(channel) {}

  // The values of a line, ", " between them.
  class Fields {
   public:
    explicit Fields(UsfOutput& channel) : channel_(channel) {}
    Fields& integer(int value);
    Fields& real(double value);      // F15.7, or 1PE15.d (above); counted when no float holds it
    Fields& real(float value) { return real(usfDecimalOf(value)); }
    Fields& exponent(double value);  // E15.7
    Fields& mask(Logical masked);    // 0 masked, 1 used
    Fields& text(std::string_view value);
    const std::string& str() const { return text_; }

   private:
    void next();
    UsfOutput& channel_;
    std::string text_;
  };

  Fields fields() { return Fields(channel_); }

  // "/" + keyword + ": " + the value text.
  void keyword(UsfKeyword keyword, std::string_view value);
  void keyword(UsfKeyword keyword, const Fields& values) { this->keyword(keyword, values.str()); }
  void keywordReal(UsfKeyword keyword, float value) { this->keyword(keyword, fields().real(value)); }
  void keywordReal(UsfKeyword keyword, double value) { this->keyword(keyword, fields().real(value)); }
  void keywordInteger(UsfKeyword keyword, int value) { this->keyword(keyword, fields().integer(value)); }

  // ARRAY, AZIMUTH, DATE and DAYTIME: every sounding's first lines.
  void opening();
  void location();      // LOCATION: easting, northing, elevation
  void points();        // POINTS
  void name();          // SOUNDING_NAME between double quotes
  void lengthUnits();   // LENGTH_UNITS: FEET for "(feet)", else M
  // LOCATION, POINTS, SOUNDING_NAME and LENGTH_UNITS, in this order (all but the DC and MT writers).
  void station();
  void mode();          // MODE: the 16-character mode text
  // "/END" and a line holding one blank (after the header, after the data lines).
  void end();
  // The column words, ", " between them.
  void columns(std::initializer_list<std::string_view> words);
  void line(const Fields& values) { channel_.writeLine(values.str()); }
  void blankLine() { channel_.writeLine(" "); }

 private:
  const SoundingData& s_;
  UsfOutput& channel_;
};

}  // namespace orva
