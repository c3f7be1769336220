#include "print/paint/report_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace m52t {

namespace {

QFont fontFor(const ReportLine &line, QPaintDevice &device, qreal scale)
{
    QFont font(QFont(), &device);
    font.setPointSizeF(line.pointSize * scale);
    font.setBold(line.bold);
    return font;
}

qreal linesHeight(const ReportPage &page, QPaintDevice &device, qreal scale)
{
    qreal height = 0;
    for (const ReportLine &line : page.lines)
        height += QFontMetricsF(fontFor(line, device, scale), &device).lineSpacing();
    return height;
}

// The type scale of the whole report: 1, or less when the tallest page would
// run into its foot or off the paper (a full channel list on A4 does at
// 10 points), so that no line is lost and all pages look alike.
qreal reportScale(const QVector<ReportPage> &pages, QPaintDevice &device)
{
    ReportLine foot;
    const qreal footHeight = QFontMetricsF(fontFor(foot, device, 1), &device).lineSpacing();
    const qreal room = (report::kFootTop - report::kHeadTop) * device.height() - footHeight / 2;
    qreal tallest = 0;
    const ReportPage *tallestPage = nullptr;
    for (const ReportPage &page : pages) {
        const qreal h = linesHeight(page, device, 1);
        if (h > tallest) {
            tallest = h;
            tallestPage = &page;
        }
    }
    if (!tallestPage || tallest <= room || room <= 0)
        return 1;
    // Font heights do not shrink exactly in proportion: step down until it fits.
    qreal scale = room / tallest;
    while (scale > 0.3 && linesHeight(*tallestPage, device, scale) > room)
        scale *= 0.98;
    return scale;
}

// One text of a line at its place. A text that would start inside the one
// before it (a long label in another language) moves right to start a space
// after it, so columns never print over each other. Returns its right edge.
qreal drawText(QPainter &p, const QFontMetricsF &fm, const ReportText &t, qreal width, qreal top,
               qreal leftEdge)
{
    const qreal textWidth = fm.horizontalAdvance(t.text);
    qreal x = t.x * width;
    switch (t.anchor) {
    case ReportText::Start: x = qMax(x, leftEdge); break;
    case ReportText::End: x -= textWidth; break;
    case ReportText::Centre: x = (width - textWidth) / 2; break;
    }
    p.drawText(QPointF(x, top + fm.ascent()), t.text);
    return x + textWidth;
}

void paintPage(QPainter &p, QPaintDevice &device, const ReportPage &page, qreal scale)
{
    const qreal width = device.width();
    const qreal height = device.height();
    qreal y = report::kHeadTop * height;
    for (const ReportLine &line : page.lines) {
        const QFont font = fontFor(line, device, scale);
        p.setFont(font);
        const QFontMetricsF fm(font, &device);
        qreal edge = 0;
        for (const ReportText &t : line.texts) {
            if (!t.text.isEmpty())
                edge = drawText(p, fm, t, width, y, edge) + fm.horizontalAdvance(QLatin1Char(' '));
        }
        y += fm.lineSpacing();
    }
    ReportLine foot;
    foot.texts << ReportText{0, page.foot, ReportText::Centre};
    const QFont font = fontFor(foot, device, 1);
    p.setFont(font);
    drawText(p, QFontMetricsF(font, &device), foot.texts.first(), width, report::kFootTop * height,
             0);
}

} // namespace

bool paintReport(const QVector<ReportPage> &pages, QPagedPaintDevice &device, QString *error)
{
    QPainter p;
    if (!p.begin(&device)) {
        if (error)
            *error = QStringLiteral("the printer or file cannot be written");
        return false;
    }
    const qreal scale = reportScale(pages, device);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            if (error)
                *error = QStringLiteral("the printer refused a new page");
            p.end();
            return false;
        }
        paintPage(p, device, pages[i], scale);
    }
    return p.end();
}

bool writeReportPdf(const QVector<ReportPage> &pages, const QString &path, const QString &title,
                    QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("m52t-cps"));
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(12, 10, 12, 10), QPageLayout::Millimeter));
        if (!paintReport(pages, pdf, error))
            return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace m52t
