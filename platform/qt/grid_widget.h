#pragma once
// A grid field's widget (see native_grid.h): a border, scroll bars, and a client area that holds
// the heading strip, the row-label strips and the cell area.

#include "platform/qt/dialog_control.h"
#include "platform/qt/grid_cell_area.h"
#include "platform/qt/grid_header_strip.h"
#include "platform/qt/native_grid.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWidget>

#include <memory>
#include <vector>

namespace orva::platform {

class GridWidget final : public QWidget, public NativeGrid {
 public:
  GridWidget(QWidget* parent, const ControlTemplate& spec);
  ~GridWidget() override;
  GridWidget(const GridWidget&) = delete;
  GridWidget& operator=(const GridWidget&) = delete;

  void attach(std::unique_ptr<GridClient> client) override;
  GridClient* client() const override { return removed_ ? nullptr : client_.get(); }
  void remove() override;
  bool removed() const override { return removed_; }

  unsigned int style() const override { return style_; }
  void setStyle(unsigned int style) override { style_ = style; }
  int clientWidth() const override { return clientArea_->width(); }
  int clientHeight() const override { return clientArea_->height(); }
  int windowHeight() const override { return height(); }
  void setWindowHeight(int height) override;
  int comboBoxHeight() const override;
  int averageCharacterWidth() const override;
  int characterHeight() const override;
  int scrollBarWidth() const override;
  bool isEnabled() const override { return QWidget::isEnabled(); }
  bool isShown() const override { return isVisible(); }

  void placeHeading(const PixelRect& rect) override;
  void setHeadingItems(const std::vector<HeaderItem>& items) override;
  bool hasHeading() const override { return heading_ != nullptr; }
  void setRowLabelStrips(int count) override;
  int rowLabelStrips() const override { return static_cast<int>(labels_.size()); }
  void placeRowLabelStrip(int strip, const PixelRect& rect, std::string_view text, bool visible) override;

  void placeCellArea(const PixelRect& rect) override;
  void invalidateCells(const PixelRect& rect) override;
  void updateCells() override { cells_->updateNow(); }
  void scrollCells(int dx, int dy) override { cells_->scrollBy(dx, dy); }
  void setScrollBar(bool vertical, int maximum, int page, int position) override;

  bool hasFocusInside() const override;
  void takeFocus() override { setFocus(Qt::OtherFocusReason); }

  bool openEditor(const ControlTemplate& control, const PixelRect& rect, char decimal) override;
  void closeEditor() override;
  bool hasEditor() const override { return editor_ != nullptr; }
  void placeEditor(const PixelRect& rect) override;
  void setEditorText(std::string_view text) override;
  std::string editorText() const override;
  void setEditorTextLimit(int limit) override;
  bool editorModified() const override;
  void setEditorModified(bool modified) override;
  void setEditorCheck(int state) override;
  int editorCheck() const override;
  void setEditorItems(const std::vector<std::string>& items) override;
  void setEditorSelection(int item) override;
  int editorSelection() const override;
  void setEditorReadOnly(bool readOnly) override;
  void setEditorColours(int text, int background) override;
  EditorCaret editorCaret() const override;
  void placeEditorCaret(int position) override;
  void editorCommand(EditorCommand command) override;
  bool editorCanUndo() const override;
  void focusEditor() override;
  bool editorHasFocus() const override;
  void pressEditor(int x, int y) override;
  int popupMenu(const std::vector<MenuItemSpec>& items, int x, int y) override;

  // The editor's widget, nullptr without one (for the simulated input).
  QWidget* editorWidget() const { return editor_ == nullptr ? nullptr : editor_->widget(); }
  // The widget inside the editor that takes the keys (its line edit, box or list).
  QWidget* editorFocusTarget() const;
  int notify(const GridNotice& notice);

  // Lays the border, the scroll bars and the client area out in the widget's size; the client
  // hears of a new client size.
  void layOut();
  GridCellArea& cellArea() const { return *cells_; }
  GridHeaderStrip* heading() const { return heading_; }
  const std::vector<GridHeaderStrip*>& rowLabels() const { return labels_; }
  QScrollBar* scrollBar(bool vertical) const { return vertical ? vertical_ : horizontal_; }

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int border() const;
  void scrollAction(bool vertical, int action);
  void editorNotice(const DialogNotice& notice);
  void focusChanged(QWidget* old, QWidget* now);
  bool holdsEditorPart(const QObject* object) const;
  bool typingRefused(const QKeyEvent& key) const;
  GridHeaderStrip* makeStrip(int strip);

  unsigned int style_;
  unsigned int exStyle_;
  std::unique_ptr<GridClient> client_;
  bool removed_ = false;
  QWidget* clientArea_;
  GridCellArea* cells_;
  GridHeaderStrip* heading_ = nullptr;
  std::vector<GridHeaderStrip*> labels_;
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  ControlTemplate editorSpec_;  // the editor's template, kept while the editor lives
  Qt::FocusPolicy gridFocusPolicy_ = Qt::StrongFocus;  // the grid's own, which the editor takes while open
  std::unique_ptr<DialogControl> editor_;
  int editorHandlers_ = 0;  // the grid's handlers of the editor's events, signals and focus running
  bool barSet_ = false;  // the client set a scroll bar while it heard of an action
  QSize reportedSize_;
};

}  // namespace orva::platform
