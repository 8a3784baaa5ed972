/*
 * Converts between a plain list of stops and QTextOption, which holds both a repeating distance
 * and a list of tabs. One stop is stored as the distance, several as left-aligned tabs, and
 * reading back looks at the tabs first.
 */
#include "platform/qt/tab_stops.h"

#include <QList>

#include <algorithm>

namespace orva::platform {

QTextOption withTabStops(QTextOption option, const std::vector<int>& stops) {
  const QTextOption defaults;
  option.setTabStopDistance(stops.size() == 1 ? stops.front() : defaults.tabStopDistance());
  QList<QTextOption::Tab> tabs;
  if (stops.size() > 1) {
    for (const int stop : stops) tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
  }
  option.setTabs(tabs);
  return option;
}

std::vector<int> tabStopsOf(const QTextOption& option) {
  std::vector<int> stops;
  for (const QTextOption::Tab& tab : option.tabs()) stops.push_back(static_cast<int>(tab.position));
  // A distance equal to Qt's default counts as none set, so a single stop of that value reads back
  // as empty.
  if (stops.empty() && option.tabStopDistance() != QTextOption().tabStopDistance())
    stops.push_back(static_cast<int>(option.tabStopDistance()));
  return stops;
}

qreal widestTab(const QTextOption& option) {
  qreal widest = option.tabStopDistance();
  for (const QTextOption::Tab& tab : option.tabs()) widest = std::max(widest, tab.position);
  return widest;
}

}  // namespace orva::platform
