#pragma once
// The SEG-Y output options (dialog 219): the character set of the textual header, the byte order
// of the binary parts and the trace sample format. The three words are the caller's (kept for the
// run); IBM floating point is always written big-endian.

namespace orva {

// formatCode: the SEG-Y data sample format code, the place of the chosen trace format (1 IBM
// floating point, 2 32-bit integer, 3 16-bit integer, 4 fixed point with gain, 5 IEEE floating
// point). A code of 1 or less opens on IBM floating point and makes bigEndian true at once, even
// when the dialog is then cancelled; a code of 3 or more opens on 16-bit integer. Choosing IBM
// floating point moves the byte order to big-endian; choosing little-endian while IBM floating point
// is chosen moves the format to IEEE floating point. OK writes the three words and clears the
// cancel flag; Cancel sets it and keeps them. Field-change messages are reported afterwards as
// they were before; the dialog stays loaded.
void SegyOptions(int& formatCode, bool& bigEndian, bool& ebcdicHeader, bool& cancel);

}  // namespace orva
