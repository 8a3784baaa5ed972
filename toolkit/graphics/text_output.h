#pragma once
// Plotted text: justification, text output on the screen side and an open hardcopy with a device
// font or a stroke font, the length of a text in character widths, the stroke renderer, and the
// stroke font kept around a fall-back.

#include <optional>
#include <string_view>

namespace orva {

// Horizontal justification 0 left, 1 centre, 2 right (other values ignored); the text angle;
// stacked (non-zero: characters one under the other); vertical justification 0..2 for the devices.
void IGrTextJustify(std::optional<int> horizontal = std::nullopt, std::optional<float> angle = std::nullopt,
                    std::optional<int> stacked = std::nullopt, std::optional<int> vertical = std::nullopt);

// Draws the text (every character counts, trailing blanks too) at (x, y) in user units, absent:
// the pen position; the pen ends after the text, half a cell on for justified text.
void IGrTextOut(std::optional<float> x, std::optional<float> y, std::string_view text);

// The length of the first n characters in character widths: the device's extent where it measures
// device-proportional text (mode 2: in device units); n at quality 0; else the sum of the relative
// widths of the characters as drawn.
float IGrTextExtent(std::string_view text, int mode, int n);

// The horizontal justification (0 left, 1 centre, 2 right) by which a hardcopy driver places the
// text request it is given (opcode 22) between its start and end points: the text state's, but 0
// (at its start) for proportional text, which the toolkit places a character at a time on a
// hardcopy that does not place it as whole strings.
int hardcopyTextJustification();

// Draws the first n characters with the current stroke font from (x, y) in device units, with
// character cells of c x h device units.
void YYStrokeText(float x, float y, std::string_view text, float c, float h, int n);

// Odd selector: saves the current stroke font (without its glyph-127 flag) and the stroke mode;
// even: restores them. One save area: saves do not nest.
void YYTextStateSave(int selector);

// The character drawn for a code: codes below 32, 127 and 129..160 are blanks; 128 is the euro
// sign (glyph 127) in a font that has it, else a blank; 161..255 are blanks in font number 7.
int mappedCharacter(int code);

}  // namespace orva
