#pragma once
// Tab stops of the text fields that take them (a multi-line edit, a list): pixels from the text's
// left edge. None: Qt's default; one: a stop at every multiple of it; more: those stops.

#include <QTextOption>

#include <vector>

namespace orva::platform {

// The option with those stops in place of its own.
QTextOption withTabStops(QTextOption option, const std::vector<int>& stops);

// The stops an option lays text out with, in the form withTabStops takes (empty: the default).
std::vector<int> tabStopsOf(const QTextOption& option);

// The farthest a tab can carry the text on under the option (for estimates of a line's width).
qreal widestTab(const QTextOption& option);

}  // namespace orva::platform
