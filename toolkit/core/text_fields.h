#pragma once
// The toolkit's small routines on blank-padded texts (and on the NUL-terminated texts it hands to
// the operating system). Positions count from 1; 0 means none. None of them reports an error.

#include "base/logical.h"

#include <span>
#include <string_view>

namespace orva {

// The toolkit's version text.
inline constexpr std::string_view kToolkitVersion = "9.0k";

// Moves the non-blank part of the field: option letter L (or l) to the left, else R (or r) to the
// right, else to the centre (an odd spare blank goes to the right). Inner blanks are kept; the
// positions left behind become blanks. A blank field, or one whose text fills it, is unchanged.
void YYJustify(std::span<char> text, std::string_view options);

// first := position of the first non-blank; last := the position before the next blank after
// it, or the text's length when none follows. Both 0 for a blank text.
void YYWordBounds(std::string_view text, int& first, int& last);

// Position of the first character that is neither blank nor NUL; 0 when there is none.
int YYFirstNonBlank(std::string_view text);

// True (-1) when the first character of letter occurs in options as given or, failing that, in
// its lower-case form; so "L" is found in "l", but "l" is not found in "L".
Logical YYHasOption(std::string_view options, std::string_view letter);

// A..Z to a..z, and a..z to A..Z; every other byte is unchanged.
void YYLowerCase(std::span<char> text);
void YYUpperCase(std::span<char> text);

// Position of the last character other than a blank before the first NUL; 0 when none.
int YYTrimLength(std::string_view text);

// Number of characters before the first blank or NUL.
int YYWordLength(std::string_view text);

// Copies the characters of source before its first NUL into the first n characters of target
// (a longer source is cut) and blanks the rest of those n.
void YYCopyPadded(std::string_view source, std::span<char> target, int n);

// text := the toolkit's version text, blank-padded.
void YYVersionText(std::span<char> text);

// Splits a path in place: path keeps the folder (without its last separator, except for a root
// such as "/" or "C:\"), name receives the file name. "/" and "\" both separate folders. A path
// ending in ".." is a folder: name is blank and path unchanged.
void YYSplitPath(std::span<char> path, std::span<char> name);

// 1-based position of pattern in text, letters compared without regard to case; with backward
// the last occurrence. An empty pattern gives 1 (backward: the text's length + 1); a pattern
// longer than the text, or one that does not occur, gives 0.
int YYIndexNoCase(std::string_view text, std::string_view pattern, bool backward = false);

// The text before its first NUL (the whole text when it has none).
std::string_view textBeforeNul(std::string_view text);

}  // namespace orva
