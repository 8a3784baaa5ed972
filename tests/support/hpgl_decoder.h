#pragma once
// A reader of HP-GL/2 files for the tests, written from the instruction set rather than from the
// drivers: it follows the pen through PU, PD and the encoded polylines of PE (7-bit base-32,
// relative, pen down), polygon mode (PM0 ... PM2, FP), RA rectangles, CI circles under the
// scaling of SC (user units; a bare SC leaves plotter units, whose points it does not keep), and
// labels LB with the terminator of DT. It skips PCL escape sequences and form feeds, keeps CO
// comments, PC pen colours, RF raster patterns and the instruction names in order. Points are
// given in the units of the ScaleReset "SC0 32760 0 32760" (the drivers' user units).

#include <cctype>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <stdexcept>

namespace orva::testing_support {

struct HpglXY {
  double x = 0.0, y = 0.0;
};

struct HpglStroke {
  HpglXY from, to;
  int pen = 0;
};

struct HpglCircle {
  HpglXY centre;
  double across = 0.0, up = 0.0;  // radii along x and y
  bool filled = false;
};

struct HpglText {
  HpglXY at;
  std::string text;
};

struct HpglPicture {
  std::vector<std::string> instructions;  // the mnemonics in order ("PE", "LB", "CO", ...)
  std::vector<HpglStroke> strokes;        // pen-down moves outside polygon mode
  std::vector<std::vector<HpglXY>> polygons;  // filled with FP, each from its first point
  std::vector<std::pair<HpglXY, HpglXY>> rectangles;  // RA: pen position and the corner
  std::vector<HpglCircle> circles;
  std::vector<HpglText> labels;
  std::vector<std::string> comments;
  std::map<int, std::vector<double>> penColours;  // PC: pen -> r, g, b
  std::map<int, std::vector<double>> patterns;    // RF: index -> width, height, cells
  std::string error;  // the first thing it could not read
};

namespace hpgl_decoding {

class Reader {
 public:
  explicit Reader(const std::string& bytes) : s_(bytes) {}

  HpglPicture read() {
    while (at_ < s_.size() && picture_.error.empty()) step();
    return picture_;
  }

 private:
  static constexpr double kUserUnits = 32760.0;

  void step() {
    const char c = s_[at_];
    if (c == 27) {
      skipEscape();
      return;
    }
    if (c == ' ' || c == '\r' || c == '\n' || c == ';' || c == '\f' || c == ',') {
      ++at_;
      return;
    }
    if (at_ + 1 >= s_.size() || !std::isalpha(static_cast<unsigned char>(c)) ||
        !std::isalpha(static_cast<unsigned char>(s_[at_ + 1]))) {
      picture_.error = "no instruction at byte " + std::to_string(at_);
      return;
    }
    std::string name{static_cast<char>(std::toupper(static_cast<unsigned char>(c))),
                     static_cast<char>(std::toupper(static_cast<unsigned char>(s_[at_ + 1])))};
    at_ += 2;
    picture_.instructions.push_back(name);
    if (name == "PE") return encoded();
    if (name == "LB") return label();
    if (name == "CO") return comment();
    execute(name, numbers());
  }

  // ESC, then parameter characters up to a final character from '@' to 'Z'.
  void skipEscape() {
    ++at_;
    while (at_ < s_.size()) {
      const char c = s_[at_++];
      if (c >= '@' && c <= 'Z') return;
    }
  }

  std::vector<double> numbers() {
    std::vector<double> values;
    while (at_ < s_.size()) {
      const char c = s_[at_];
      if (c == ' ' || c == ',' || c == '\r' || c == '\n') {
        ++at_;
        continue;
      }
      if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')) break;
      std::size_t used = 0;
      try {
        values.push_back(std::stod(s_.substr(at_, 40), &used));
      } catch (const std::exception&) {
        picture_.error = "no number at byte " + std::to_string(at_);
        at_ = s_.size();
        break;
      }
      at_ += used;
    }
    return values;
  }

  HpglXY toBase(double x, double y) const {
    return {(x - scale_[0]) * kUserUnits / (scale_[1] - scale_[0]), (y - scale_[2]) * kUserUnits / (scale_[3] - scale_[2])};
  }
  HpglXY deltaToBase(double dx, double dy) const {
    return {dx * kUserUnits / (scale_[1] - scale_[0]), dy * kUserUnits / (scale_[3] - scale_[2])};
  }

  void moveTo(const HpglXY& to, bool down) {
    if (down && userScale_) {
      if (polygonMode_) {
        if (polygon_.empty()) polygon_.push_back(pen_);
        polygon_.push_back(to);
      } else {
        picture_.strokes.push_back({pen_, to, selected_});
      }
    }
    pen_ = to;
  }

  void execute(const std::string& name, const std::vector<double>& v) {
    if (name == "IN") {
      userScale_ = false;
    } else if (name == "PU" || name == "PD") {
      const bool down = name == "PD";
      for (std::size_t k = 0; k + 1 < v.size(); k += 2) moveTo(toBase(v[k], v[k + 1]), down);
    } else if (name == "SC") {
      userScale_ = v.size() >= 4;
      if (userScale_) scale_ = {v[0], v[1], v[2], v[3]};
    } else if (name == "PM") {
      const int mode = v.empty() ? 0 : static_cast<int>(v[0]);
      if (mode == 0) {
        polygonMode_ = true;
        polygon_.clear();
      } else if (mode == 2) {
        polygonMode_ = false;
      }
    } else if (name == "FP") {
      if (!polygon_.empty()) picture_.polygons.push_back(polygon_);
      if (pendingCircle_) picture_.circles.push_back(*pendingCircle_);
      polygon_.clear();
      pendingCircle_.reset();
    } else if (name == "CI" && !v.empty()) {
      const HpglXY radii = deltaToBase(v[0], v[0]);
      HpglCircle circle{pen_, std::abs(radii.x), std::abs(radii.y), polygonMode_};
      if (polygonMode_) {
        pendingCircle_ = circle;
      } else {
        picture_.circles.push_back(circle);
      }
    } else if (name == "RA" && v.size() >= 2) {
      picture_.rectangles.emplace_back(pen_, toBase(v[0], v[1]));
    } else if (name == "SP") {
      selected_ = v.empty() ? 0 : static_cast<int>(v[0]);
    } else if (name == "DT") {
      terminator_ = 3;
      while (at_ < s_.size() && s_[at_] != ';' && s_[at_] != '\r') terminator_ = s_[at_++];
    } else if (name == "PC" && !v.empty()) {
      picture_.penColours[static_cast<int>(v[0])] = std::vector<double>(v.begin() + 1, v.end());
    } else if (name == "RF" && !v.empty()) {
      picture_.patterns[static_cast<int>(v[0])] = std::vector<double>(v.begin() + 1, v.end());
    }
  }

  // PE: flags, then values of base-32 digits (63..94 more to come, 95..126 the last), up to ";".
  void encoded() {
    bool sevenBit = false;
    std::vector<long long> values;
    long long value = 0, weight = 1;
    while (at_ < s_.size() && s_[at_] != ';') {
      const auto c = static_cast<unsigned char>(s_[at_++]);
      if (c == '7') {
        sevenBit = true;
      } else if (c == ':' || c == '<' || c == '>' || c == '=') {
        picture_.error = "PE flag not read here";
        return;
      } else if (c >= 63 && c <= 126) {
        const int base = sevenBit ? 32 : 64;
        const long long digit = c < 95 ? c - 63 : c - 95;
        value += digit * weight;
        weight *= base;
        if (c >= 95) {
          values.push_back((value & 1) != 0 ? -(value - 1) / 2 : value / 2);
          value = 0;
          weight = 1;
        }
      }
    }
    if (at_ < s_.size()) ++at_;
    if (values.size() % 2 != 0 || !sevenBit) {
      picture_.error = "PE with an odd number of values or not in 7-bit mode";
      return;
    }
    for (std::size_t k = 0; k < values.size(); k += 2) {
      const HpglXY d = deltaToBase(static_cast<double>(values[k]), static_cast<double>(values[k + 1]));
      moveTo({pen_.x + d.x, pen_.y + d.y}, true);
    }
  }

  void label() {
    const std::size_t end = s_.find(terminator_, at_);
    if (end == std::string::npos) {
      picture_.error = "label without its terminator";
      return;
    }
    picture_.labels.push_back({pen_, s_.substr(at_, end - at_)});
    at_ = end + 1;
  }

  void comment() {
    while (at_ < s_.size() && s_[at_] == ' ') ++at_;
    if (at_ >= s_.size() || s_[at_] != '"') return;
    const std::size_t end = s_.find('"', at_ + 1);
    if (end == std::string::npos) {
      picture_.error = "comment without its closing quote";
      return;
    }
    picture_.comments.push_back(s_.substr(at_ + 1, end - at_ - 1));
    at_ = end + 1;
  }

  const std::string& s_;
  std::size_t at_ = 0;
  HpglPicture picture_;
  HpglXY pen_;
  int selected_ = 0;
  char terminator_ = 3;
  bool userScale_ = false;
  std::vector<double> scale_ = {0.0, kUserUnits, 0.0, kUserUnits};
  bool polygonMode_ = false;
  std::vector<HpglXY> polygon_;
  std::optional<HpglCircle> pendingCircle_;
};

}  // namespace hpgl_decoding

inline HpglPicture decodeHpgl(const std::string& bytes) { return hpgl_decoding::Reader(bytes).read(); }

}  // namespace orva::testing_support
