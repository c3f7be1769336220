#pragma once
// The printed report: every ticked section on pages of its own, each page
// with the same head and foot, as lines of texts placed at fractions of the
// printable width. The texts are those the pages and the channel windows
// show, built from the document without a window, so a report can be made
// anywhere (the print dialog, a preview, a PDF from the command line). The
// painter (print/ui) only turns fractions into positions on a device.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace m52t {

class LanguageTexts;
struct Workspace;

// The sections in the order of the selection window and of printing.
enum class ReportSection {
    Channels,
    Options,
    Dtmf,
    Keys,
    Scan,
    Alert,
    Message,
    Info,
};
constexpr int kReportSections = 8;

// "channels", "options", "dtmf", "keys", "scan", "alert", "message", "info".
QString reportSectionKey(ReportSection section);
// The section of a key, false for another word.
bool reportSectionOfKey(const QString &key, ReportSection *section);
// The caption of its box in the selection window: text #(29250 + section).
int reportSectionCaption(ReportSection section);

struct ReportText {
    enum Anchor {
        Start,  // the text starts at x
        End,    // the text ends at x (right-aligned labels)
        Centre, // centred on the page; x is not used
    };
    double x = 0; // fraction of the printable width
    QString text;
    Anchor anchor = Start;
};

// One printed line; a line without texts is an empty line.
struct ReportLine {
    QVector<ReportText> texts;
    int pointSize = 10;
    bool bold = false;

    QString plainText() const; // the texts joined by a space (tests, logs)
};

struct ReportPage {
    ReportSection section = ReportSection::Channels;
    int number = 1;            // runs on through the job
    QVector<ReportLine> lines; // head and body, from 2% of the height down
    int headLines = 0;         // the first lines are the head
    QString foot;              // "- n -", centred, at 97% of the height
};

struct ReportOptions {
    std::array<bool, kReportSections> sections{};
    bool channelDetails = false; // channel details instead of the list
    bool useOffset = false;      // the TX column shows the signed shift
    QDateTime printedAt;         // the date and time in the head
};

namespace report {
constexpr int kListRows = 56;     // channels on a list page
constexpr int kDetailRows = 5;    // channels on a detail page
constexpr double kHeadTop = 0.02; // first line, fraction of the height
constexpr double kFootTop = 0.97; // the foot, fraction of the height
constexpr int kBodyPoints = 10;
constexpr int kHeadPoints = 25;
} // namespace report

// The report for the ticked sections. The document is not changed: the
// rules with which a page shows a record run on a copy.
QVector<ReportPage> buildReport(const Workspace &ws, const LanguageTexts &texts,
                                const ReportOptions &options);

// The texts of every page, one line of text per printed line (tests, logs).
QStringList reportPlainText(const QVector<ReportPage> &pages);
// A printed line as text `width` characters wide: each text at its fraction
// of the width, at least one space after the one before it.
QString reportLineAsText(const ReportLine &line, int width);

} // namespace m52t
