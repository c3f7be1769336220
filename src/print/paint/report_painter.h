#pragma once
// Paints report pages on a paged device: a printer, a PDF writer or the
// print preview. Horizontal positions are fractions of the device's
// printable width, the head starts at 2% and the foot at 97% of its
// printable height; every page of the report is one page of the device. The
// face is the device's default one, in the sizes and weights of the lines.
// Needs QtGui (a QGuiApplication, the offscreen platform will do), no widgets.
#include "print/report.h"

#include <QString>
#include <QVector>

class QPagedPaintDevice;

namespace m52t {

// Paints every page, starting a new device page before all but the first.
// False, with a reason, when the device cannot be painted on.
bool paintReport(const QVector<ReportPage> &pages, QPagedPaintDevice &device,
                 QString *error = nullptr);

// The report as a PDF file on A4 portrait, written whole or not at all.
bool writeReportPdf(const QVector<ReportPage> &pages, const QString &path, const QString &title,
                    QString *error = nullptr);

} // namespace m52t
