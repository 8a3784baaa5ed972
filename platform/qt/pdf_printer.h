#pragma once
// The PDF printer that stands in for a system printer (Qt side, for the print jobs here).

#include <QPrinter>
#include <QString>

namespace orva::platform {

// Makes the printer write a PDF file at the PDF resolution (print_job.h).
void usePdfPrinter(QPrinter& printer, const QString& file);

}  // namespace orva::platform
