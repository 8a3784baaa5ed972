#pragma once
// The Qt side of the text fonts (text_font.h), for the painters that draw text with Qt themselves.

#include "platform/qt/text_font.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace orva::platform {

// The bundled face, size and style the request asks for (its width as a stretch).
QFont qtFontFor(const TextFontRequest& request);
// The characters of Windows-1252 text in the request's face (the symbol set for the symbol face).
QString qtTextFor(const TextFontRequest& request, std::string_view text);

}  // namespace orva::platform
