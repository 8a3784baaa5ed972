#pragma once
// Printing a finished hardcopy through a command, and its spool file.
//
// A print command is a program with its arguments, run without a shell: the command text is split
// into words at blanks (double quotes group a word with blanks; the quotes go), and the word "@"
// becomes the spool file's name, one argument whatever it holds. So "lp -d lab @" and
// "lpr -o raw @" work, while shell syntax (pipes, redirections, variables) is passed to the
// program as plain words. Commands come only from the program's own calls and its dialogs, never
// from a data or settings file.
//
// The spool file is made when a hardcopy with a print command first starts: exclusively, in the
// user's own folder "orva-<user id>" of the temporary folder (no other user can reach it or plant
// a link there), its name of letters and digits only.

#include <string>
#include <string_view>
#include <vector>

namespace orva {

// The words of a print command with the spool file's name in place of each word "@".
std::vector<std::string> printCommandWords(std::string_view command, const std::string& spoolFile);

// Makes the spool file when there is none (HardcopyState::SpoolFileName); false, with error 1
// "Error opening file or device" and the system's reason under the routine-name buffer's name,
// when it cannot be made.
bool YYSpoolFile();

// Runs the print command's words and waits until it ends, keeping the windows painted; the
// Escape key ends the wait and the program. A command that cannot be started, ends with a status
// other than 0 or is cancelled is reported as error 13 "Operating system error" under "YYPRNCMD",
// naming the spool file, which is kept. True when it ran to a status of 0.
bool YYPRNCMD(const std::vector<std::string>& words);

// The "S" of IGrHardCopy: runs the pending print command (when there is one) on the spool file,
// deletes the spool file after a successful run (a failed run leaves it, as its report says) and
// forgets the command and the spool file.
void YYPrintPending();

}  // namespace orva
