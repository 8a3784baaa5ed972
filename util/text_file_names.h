#pragma once
// File names in fixed-width text fields: cleaning a name made from outside text, and taking the
// name out of a path. Paths may come from this system ("/") or from Windows-made files ("\"), so
// both count as directory separators.

#include <span>

namespace orva {

// Every character of 1..n (n clamped to the field) that a file name may not hold becomes c: the
// codes 0..31 and < > \ / | : " ? *. Codes 128..255 are kept.
void CleanFileName(std::span<char> text, int n, char c);

// Whole field: keeps only what follows the last "/" or "\", moved to position 1, blanks after it.
// A path ending in a separator leaves a blank field; a text with no separator is unchanged.
void StripDirectory(std::span<char> text);

// Whole field: StripDirectory, then blanks from the first "." of the name to the end of the field.
// A name without "." is left unchanged.
void BaseFileName(std::span<char> text);

}  // namespace orva
