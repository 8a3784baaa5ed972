/*
 * Answers at once with the accepted result, with no window or input.
 */
#include "toolkit/hardcopy/options_dialog_standin.h"

#include "toolkit/core/message_box.h"

namespace orva {

void WHardcopyOptions() { dialogAnswers().lastResult = 1; }

}  // namespace orva
