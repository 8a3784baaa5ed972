#pragma once
// File names made from names that come from outside (a sounding or log name read from a file or
// typed by the user). Such a name becomes the stem of a file name only once it is safe: it names
// one file in the current folder and nothing else.

#include <string>
#include <string_view>

namespace orva {

// The safe stem of a name: the name without its leading and trailing blanks, every character that
// a file name may not hold (control characters, < > \ / | : " ? *) turned into "_", and every "."
// that starts the name or follows another "." too, so the stem never leads out of the folder or
// hides the file. False, with stem empty, when nothing but blanks is left. The batch graphics
// files take "-" as the replacement.
bool safeFileStem(std::string_view name, std::string& stem, char replacement = '_');

// The name of a file beside a database: the safe stem of the database's name and the extension
// (".OVP", ".LOG", ...); empty when the name gives no usable stem.
std::string fileNamedAfterDatabase(std::string_view databaseName, std::string_view extension);

}  // namespace orva
