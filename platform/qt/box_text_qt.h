#pragma once
// What the program's dialog boxes and message boxes share: one font, so that every box's text is
// of one size whatever font the desktop gives Qt's own boxes, and the room a title bar needs to
// show a box's caption whole.

#include <QFont>
#include <QString>

namespace orva::platform {

QFont dialogFont();

// The least width of a box whose caption the title bar is to show whole: the caption in the
// desktop's bold font and room for the bar's icon and three buttons (the window manager draws the
// bar; its own font is not known here). Narrower boxes had their captions cut ("Choose... otation").
int captionRoom(const QString& caption);

}  // namespace orva::platform
