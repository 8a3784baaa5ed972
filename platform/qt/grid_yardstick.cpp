/*
 * Shows columns of numbers in a plain QTableView and drives it through its vertical scroll bar.
 * The constructor sets the view up and paints it once; after that scroll() triggers an action of
 * the bar, and firstRow() and pageRows() read the result back from the same bar, so no position is
 * kept here.
 */
#include "platform/qt/grid_yardstick.h"

#include "platform/qt/grid_widget.h"
#include "platform/qt/gui_application.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace orva::platform {

struct TableViewYardstick::Parts {
  // The numbers as a table's model, each cell shown as Qt shows a number.
  class Numbers final : public QAbstractTableModel {
   public:
    explicit Numbers(const std::vector<std::vector<float>>& columns) : columns_(columns) {}
    int rowCount(const QModelIndex& parent) const override {
      // The first column's length stands for every column, so data() relies on them being equally
      // long. The test for no columns comes first because front() needs one.
      return parent.isValid() || columns_.empty() ? 0 : static_cast<int>(columns_.front().size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(columns_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
      if (role != Qt::DisplayRole) return {};
      return static_cast<double>(columns_[static_cast<std::size_t>(index.column())][static_cast<std::size_t>(index.row())]);
    }

   private:
    const std::vector<std::vector<float>>& columns_;
  };

  explicit Parts(const std::vector<std::vector<float>>& columns) : model(columns) {}
  // Declared before the view, so the view is destroyed first, while its model still exists.
  Numbers model;
  QTableView view;
};

TableViewYardstick::TableViewYardstick(const std::vector<std::vector<float>>& columns, NativeGrid& sizeOf, int rowHeight)
    : parts_(std::make_unique<Parts>(columns)) {
  QTableView& view = parts_->view;
  view.setModel(&parts_->model);
  view.verticalHeader()->hide();
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(rowHeight);
  // Makes the bar count rows instead of pixels, which firstRow() and pageRows() depend on.
  view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // The cast is unchecked: sizeOf must be a GridWidget. Its whole size is taken, border and scroll
  // bars included.
  view.resize(static_cast<GridWidget&>(sizeOf).size());
  view.show();
  // Waits at most a second for the window to appear and paints it, so that the first paint is over
  // before a caller scrolls.
  paintShownWindows(1000);
}

TableViewYardstick::~TableViewYardstick() = default;

void TableViewYardstick::scroll(ScrollAction action) {
  QScrollBar* bar = parts_->view.verticalScrollBar();
  switch (action) {
    case ScrollAction::LineBack: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case ScrollAction::LineForward: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case ScrollAction::PageBack: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case ScrollAction::PageForward: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    default: return;
  }
}

// Scrolled by whole rows, its bar's position is its first row (the last page ends with the last
// row, which may show the row before the bar's position in part).
int TableViewYardstick::firstRow() const { return parts_->view.verticalScrollBar()->value(); }

int TableViewYardstick::pageRows() const { return parts_->view.verticalScrollBar()->pageStep(); }

}  // namespace orva::platform
