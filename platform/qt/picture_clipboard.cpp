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

bool& noPictureClipboard() {
  static bool none = false;
  return none;
}

QClipboard* pictureClipboard() {
  if (noPictureClipboard() || !ensureGuiApplication()) return nullptr;
  return QGuiApplication::clipboard();
}

QString clipboardMimeName(std::string_view type) { return QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())); }

class QtClipboardPicture final : public ClipboardPicture {
 public:
  QtClipboardPicture(int width, int height, int pixelsWide, int pixelsHigh)
      : image_(std::max(pixelsWide, 1), std::max(pixelsHigh, 1), QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.scale(static_cast<double>(image_.width()) / std::max(width, 1),
                   static_cast<double>(image_.height()) / std::max(height, 1));
    page_ = createQtPagePainter(painter_);
  }
  ~QtClipboardPicture() override {
    page_.reset();
    if (painter_.isActive()) painter_.end();
  }

  PagePainter& page() override { return *page_; }

  bool deliver(std::string_view mimeType, std::span<const std::uint8_t> bytes) override {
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

bool clipboardReachable() { return pictureClipboard() != nullptr; }

void setNoClipboardForTests(bool none) { noPictureClipboard() = none; }

}  // namespace orva::platform
