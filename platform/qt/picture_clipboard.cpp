/*
 * Exchanges pictures and bitmaps with the system clipboard through Qt. A picture is painted into
 * an RGB32 image through a scaled painter, then delivered as the caller's bytes plus that image,
 * so drawing must be complete before deliver. Bitmaps go in and out as plain integers, repacked
 * pixel by pixel. Every access to the clipboard passes through pictureClipboard, where one shared
 * flag can make it seem absent.
 */
#include "platform/qt/picture_clipboard.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/qt_page_painter.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace orva::platform {

namespace {

// Returned by reference, so that setNoClipboardForTests writes the very flag that pictureClipboard
// reads.
bool& noPictureClipboard() {
  static bool none = false;
  return none;
}

// The flag is tested first, so with it on no application is started here. Callers must expect
// nullptr and do not own the result.
QClipboard* pictureClipboard() {
  if (noPictureClipboard() || !ensureGuiApplication()) return nullptr;
  return QGuiApplication::clipboard();
}

QString clipboardMimeName(std::string_view type) { return QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())); }

class QtClipboardPicture final : public ClipboardPicture {
 public:
  // Sizes below 1 count as 1, which keeps the image valid and the division defined. 200 units on
  // 800 pixels give a scale of 4, so unit 50 lands on pixel 200.
  QtClipboardPicture(int width, int height, int pixelsWide, int pixelsHigh)
      : image_(std::max(pixelsWide, 1), std::max(pixelsHigh, 1), QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.scale(static_cast<double>(image_.width()) / std::max(width, 1),
                   static_cast<double>(image_.height()) / std::max(height, 1));
    page_ = createQtPagePainter(painter_);
  }
  ~QtClipboardPicture() override {
    // The page painter was made on painter_, so it goes before the painting ends.
    page_.reset();
    if (painter_.isActive()) painter_.end();
  }

  PagePainter& page() override { return *page_; }

  bool deliver(std::string_view mimeType, std::span<const std::uint8_t> bytes) override {
    // Ends the painting before the image is read, even if no clipboard is found; nothing can be
    // drawn on the page afterwards.
    if (painter_.isActive()) painter_.end();
    QClipboard* board = pictureClipboard();
    if (board == nullptr) return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image_.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setData(clipboardMimeName(mimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(image_);
    board->setMimeData(data);  // the clipboard owns it
    return true;
  }

 private:
  // Declared before painter_, so it is destroyed after the painter that draws on it.
  QImage image_;
  QPainter painter_;
  std::unique_ptr<PagePainter> page_;
};

}  // namespace

std::unique_ptr<ClipboardPicture> createClipboardPicture(int width, int height, int pixelsWide, int pixelsHigh) {
  ensureGuiApplication();
  return std::make_unique<QtClipboardPicture>(width, height, pixelsWide, pixelsHigh);
}

std::vector<std::uint8_t> clipboardBytes(std::string_view mimeType) {
  QClipboard* board = pictureClipboard();
  const QMimeData* data = board != nullptr ? board->mimeData() : nullptr;
  if (data == nullptr) return {};
  const QByteArray bytes = data->data(clipboardMimeName(mimeType));
  return {bytes.begin(), bytes.end()};
}

bool putClipboardBitmap(int width, int height, std::span<const std::int32_t> pixels) {
  QClipboard* board = pictureClipboard();
  // Too few pixels are refused before anything is read; surplus ones are ignored.
  if (board == nullptr || width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const std::int32_t v = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      // Red sits in the low byte: 33023 = 255 + 256 * 128 becomes red 255, green 128, blue 0.
      row[x] = qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
    }
  }
  board->setImage(image);
  return true;
}

std::vector<std::int32_t> clipboardBitmap(int& width, int& height) {
  width = height = 0;
  QClipboard* board = pictureClipboard();
  // Converted to 32 bits a pixel, so that the rows below can be read as QRgb whatever format the
  // clipboard held.
  const QImage image = board != nullptr ? board->image().convertToFormat(QImage::Format_RGB32) : QImage();
  if (image.isNull()) return {};
  width = image.width();
  height = image.height();
  std::vector<std::int32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) pixels.push_back(qRed(row[x]) | (qGreen(row[x]) << 8) | (qBlue(row[x]) << 16));
  }
  return pixels;
}

bool clipboardReachable() { return pictureClipboard() != nullptr; }

void setNoClipboardForTests(bool none) { noPictureClipboard() = none; }

}  // namespace orva::platform
