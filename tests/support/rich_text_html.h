#pragma once
// Formatted text (platform/rich_text_runs.h) as HTML in UTF-8, as a person would author it: a
// paragraph per <p> (or <li> in a <ul> for bullets) with its alignment, a run per <span> with its
// formats as style. Protection has no HTML; a line break is a <br>, a tab stays a tab.

#include "platform/rich_text_runs.h"

#include <cstdio>
#include <string>

namespace orva::testing_support {

inline std::string htmlColour(int rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  return text;
}

// Windows-1252 text as HTML text in UTF-8.
inline std::string htmlText(const std::string& text) {
  static const char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                     0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                     0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  std::string html;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '&') {
      html += "&amp;";
    } else if (c == '<') {
      html += "&lt;";
    } else if (c == '>') {
      html += "&gt;";
    } else if (c == platform::kRunLineBreak) {
      html += "<br>";
    } else if (byte < 0x80) {
      html += c;
    } else {
      html += "&#" + std::to_string(byte <= 0x9F ? kHigh[byte - 0x80] : byte) + ";";
    }
  }
  return html;
}

inline std::string richTextHtml(const platform::RichTextRuns& runs) {
  static const char* const kAlign[] = {"left", "center", "right"};
  std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n";
  bool inList = false;
  for (const platform::RichParagraph& paragraph : runs.paragraphs) {
    if (paragraph.bullet != inList) html += paragraph.bullet ? "<ul>" : "</ul>\n";
    inList = paragraph.bullet;
    html += paragraph.bullet ? "<li" : "<p";
    html += std::string(" align=\"") + kAlign[static_cast<int>(paragraph.alignment)] + "\">";
    for (const platform::TextRun& run : paragraph.runs) {
      const platform::RunFormat& f = run.format;
      std::string style;
      if (f.bold) style += "font-weight:bold;";
      if (f.italic) style += "font-style:italic;";
      if (f.underline || f.strikeOut) {
        style += std::string("text-decoration:") + (f.underline ? " underline" : "") + (f.strikeOut ? " line-through" : "") + ";";
      }
      if (f.halfPoints > 0) style += "font-size:" + std::to_string(f.halfPoints / 2) + "pt;";
      if (f.colour >= 0) style += "color:" + htmlColour(f.colour) + ";";
      if (f.background >= 0) style += "background-color:" + htmlColour(f.background) + ";";
      if (!f.face.empty()) style += "font-family:'" + f.face + "';";
      html += style.empty() ? "<span>" : "<span style=\"" + style + "\">";
      html += htmlText(run.text) + "</span>";
    }
    // No white space after an item: it would be the item's own.
    html += paragraph.bullet ? "</li>" : "</p>\n";
  }
  if (inList) html += "</ul>\n";
  html += "</body></html>\n";
  return html;
}

}  // namespace orva::testing_support
