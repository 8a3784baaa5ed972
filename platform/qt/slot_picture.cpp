// Picture slots' pictures on QPicture (see slot_picture.h).

#include "platform/qt/slot_picture.h"

#include "platform/qt/canvas_image.h"
#include "platform/qt/memory_canvas.h"

#include <QFile>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cerrno>

namespace orva::platform {

namespace {

constexpr int kWhite = 0xFFFFFF;

// Lives in two phases: while drawing_ exists the picture is a canvas being drawn on, and
// afterwards only the recorded picture_ counts. One made from an existing picture starts in the
// second phase, so its canvas() is null.
class QtSlotPicture final : public SlotPicture {
 public:
  // Sizes below 1 are raised to 1, so the canvas has at least one pixel.
  QtSlotPicture(int width, int height) : drawing_(createMemoryCanvas(std::max(width, 1), std::max(height, 1), kWhite)) {}
  explicit QtSlotPicture(const QPicture& picture) : picture_(picture) {}

  Canvas* canvas() override { return drawing_.get(); }

  // Does nothing the second time, so play and save can both call it first. The image belongs to
  // the canvas, which is therefore released only after the painter has finished recording.
  void close() override {
    if (drawing_ == nullptr) return;
    const QImage& image = canvasImage(*drawing_);
    QPainter painter(&picture_);
    painter.drawImage(0, 0, image);
    painter.end();
    drawing_.reset();
  }

  void play(Canvas& target, const PixelBox& box, const PixelBox* clip) override {
    close();
    const QRect bounds = picture_.boundingRect();
    if (bounds.isEmpty()) return;
    QImage& image = canvasImage(target);
    QPainter painter(&image);
    // Set before the scaling below, so the clip is in the target's pixels.
    if (clip != nullptr) painter.setClipRect(QRect(QPoint(clip->left, clip->top), QPoint(clip->right, clip->bottom)));
    const QRect to(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
    // The transforms act on the picture in reverse order: its bounds move to the origin, are
    // scaled, then move to the box. The box includes its right and bottom pixels, so bounds 100
    // wide played into columns 0 to 199 are scaled by 2.
    painter.translate(to.topLeft());
    painter.scale(static_cast<double>(to.width()) / bounds.width(), static_cast<double>(to.height()) / bounds.height());
    painter.translate(-bounds.topLeft());
    painter.drawPicture(0, 0, picture_);
    painter.end();
    target.show();
  }

  bool save(const std::string& file) override {
    close();
    QFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly)) {
      if (errno == 0) errno = EACCES;
      return false;
    }
    const QByteArray bytes(picture_.data(), static_cast<qsizetype>(picture_.size()));
    // Succeeds only when all bytes were accepted and the buffer reached the file.
    return out.write(bytes) == bytes.size() && out.flush();
  }

 private:
  std::unique_ptr<Canvas> drawing_;  // while open
  QPicture picture_;
};

}  // namespace

std::unique_ptr<SlotPicture> createSlotPicture(int width, int height) {
  return std::make_unique<QtSlotPicture>(width, height);
}

std::unique_ptr<SlotPicture> slotPictureFromBytes(std::span<const char> bytes) {
  QPicture picture;
  picture.setData(bytes.data(), static_cast<uint>(bytes.size()));
  // Bytes that yield nothing to draw give nullptr, so callers must check the result.
  if (picture.isNull() || picture.boundingRect().isEmpty()) return nullptr;
  return std::make_unique<QtSlotPicture>(picture);
}

}  // namespace orva::platform
