// m52t-cli report: the printed report of a data file as a PDF, without a
// display.
#include "cli/cli_support.h"
#include "document/data_file.h"
#include "print/paint/report_painter.h"
#include "print/report.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace m52t::cli {

namespace {

// Opens a data file, builds its report pages and writes them as a PDF. Painting needs the
// QGuiApplication that main creates only when the verb is report.
class ReportCommand : public Command {
public:
    QString name() const override { return QStringLiteral("report"); }
    QString summary() const override
    {
        return QStringLiteral("Write the printed report of a data file as a PDF");
    }
    void setup(QCommandLineParser &p) override
    {
        p.addPositionalArgument(QStringLiteral("IN.dat"), QStringLiteral("The data file."));
        p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                     QStringLiteral("The PDF file to write."),
                     QStringLiteral("FILE")});
        p.addOption({QStringLiteral("sections"),
                     QStringLiteral("Comma-separated sections, in printing order whatever "
                                    "the order given: channels, options, dtmf, keys, scan, "
                                    "alert, message, info (default: all)."),
                     QStringLiteral("LIST")});
        p.addOption({QStringLiteral("details"),
                     QStringLiteral("Channel details (five a page) instead of the list.")});
        p.addOption({QStringLiteral("language"),
                     QStringLiteral("en or zh (default: the program's language from "
                                    "mysetup.ini, else English)."),
                     QStringLiteral("LANG")});
    }
    int run(const QCommandLineParser &p, CliContext &ctx) override
    {
        const QString usage = QStringLiteral(
            "m52t-cli report: usage: m52t-cli report IN.dat -o OUT.pdf [--sections LIST] "
            "[--details] [--language en|zh]\n");
        // Exactly one input file and a non-empty -o are required.
        if (p.positionalArguments().size() != 1 || p.value(QStringLiteral("output")).isEmpty()) {
            *ctx.err << usage;
            return ExitUsage;
        }
        ReportOptions options;
        if (p.isSet(QStringLiteral("sections"))) {
            // Keys are split on commas, with empty pieces skipped, then trimmed and lowercased.
            // For example " Channels,,dtmf" selects channels and dtmf.
            const QStringList keys =
                p.value(QStringLiteral("sections")).split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString &key : keys) {
                ReportSection section;
                if (!reportSectionOfKey(key.trimmed().toLower(), &section)) {
                    *ctx.err << "m52t-cli report: unknown section \"" << key
                             << "\" (channels, options, dtmf, keys, scan, alert, message, "
                                "info)\n";
                    return ExitUsage;
                }
                // Flags are indexed by section, so the order given and repeated names change
                // nothing.
                options.sections[size_t(section)] = true;
            }
            // A value made only of commas, such as ",", leaves keys empty; no flag was set by the
            // loop, so it is refused.
            if (keys.isEmpty()) {
                *ctx.err << "m52t-cli report: --sections names no section\n";
                return ExitUsage;
            }
        } else {
            // Without --sections, every section flag is set.
            options.sections.fill(true);
        }
        // --details picks channel details in place of the channel list.
        options.channelDetails = p.isSet(QStringLiteral("details"));

        CliEnv env;
        initEnv(env, ctx);
        // The language is loaded after initEnv, so it replaces the texts initEnv loaded. "zh" maps
        // to 2 and "en" to 1 for languagePathFor.
        if (p.isSet(QStringLiteral("language"))) {
            const QString lang = p.value(QStringLiteral("language")).toLower();
            if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
                *ctx.err << "m52t-cli report: --language takes en or zh\n";
                return ExitUsage;
            }
            env.texts.load(env.settings.languagePathFor(lang == QLatin1String("zh") ? 2 : 1));
        }
        // This comes after the option checks, so usage errors still exit with 2. Any application
        // object other than QGuiApplication cannot paint, and the run stops with exit 1.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            *ctx.err << "m52t-cli report: painting needs the graphical library; run "
                        "m52t-cli itself\n";
            return ExitFailure;
        }
        CliPrompt prompt(env.texts, *ctx.err);
        LoadReport dropped;
        const QString in = p.positionalArguments()[0];
        // A file that does not open gives exit 1. dropped collects what the load left out and is
        // printed only as a warning.
        if (openDocument(env.ws, env.settings, env.versions, in, false, prompt, env.texts,
                         QString(), nullptr, &dropped) != OpenResult::Opened)
            return ExitFailure;
        warnLoadReport(dropped, env.texts, *ctx.err, false);
        // The workspace gets the input's absolute path before buildReport sees it.
        env.ws.currentFile = QFileInfo(in).absoluteFilePath();
        // The offset habit and the current time are taken from this run, not from the file.
        options.useOffset = env.settings.habits.useOffset;
        options.printedAt = QDateTime::currentDateTime();

        const QVector<ReportPage> pages = buildReport(env.ws, env.texts, options);
        QString error;
        const QString out = p.value(QStringLiteral("output"));
        // On failure writeReportPdf fills error, which is printed after the output path.
        if (!writeReportPdf(pages, out, env.texts.text(29221), &error)) {
            *ctx.err << "m52t-cli report: " << out << ": " << error << "\n";
            return ExitFailure;
        }
        *ctx.out << out << ": " << pages.size() << (pages.size() == 1 ? " page\n" : " pages\n");
        return ExitOk;
    }
};

} // namespace

std::unique_ptr<Command> makeReportCommand()
{
    return std::make_unique<ReportCommand>();
}

} // namespace m52t::cli
