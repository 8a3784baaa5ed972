#include "platform/qt/image_file_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <string>

namespace orva::platform {

bool decodeImageBytes(std::span<const std::uint8_t> bytes, std::string_view format, std::int64_t maxPixels,
                      DecodedImage& image) {
  image = {};
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  constexpr std::int64_t kMegabyte = 1 << 20;
  QImageReader::setAllocationLimit(static_cast<int>(std::max<std::int64_t>(1, maxPixels * 4 / kMegabyte)));
  QImageReader reader(&buffer, QByteArray(format.data(), static_cast<qsizetype>(format.size())));
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  if (size.isValid() && std::int64_t{size.width()} * size.height() > maxPixels) return false;
  // Qt decodes into an image of the size and format it would make, and leaves the pixels the file
  // does not set (a run-length picture's skips, its early end) as it finds them: given cleared, they
  // are the colour table's first entry or black, not what the memory last held.
  QImage decoded;
  if (size.isValid() && reader.imageFormat() != QImage::Format_Invalid) {
    decoded = QImage(size, reader.imageFormat());
    decoded.fill(0);
  }
  if (!reader.read(&decoded) || decoded.isNull()) return false;
  if (std::int64_t{decoded.width()} * decoded.height() > maxPixels) return false;
  decoded = decoded.convertToFormat(QImage::Format_ARGB32);
  image.width = decoded.width();
  image.height = decoded.height();
  image.argb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
    std::copy_n(row, image.width, image.argb.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
  }
  return true;
}

}  // namespace orva::platform
