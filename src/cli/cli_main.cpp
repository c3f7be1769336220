/*
 * Runs the command-line tool. It first consumes leading --app-folder options, then handles help
 * and version, then looks up the command named by the next argument among allCommands(). That
 * command declares its options on a fresh QCommandLineParser, which parses the remaining
 * arguments. The command then runs with a context that carries the app folder and both streams. An
 * unknown command, a parse error or a missing verb returns the usage exit code.
 */
#include "cli/cli_main.h"

#include "cli/command.h"

#include <QCommandLineParser>

namespace m52t::cli {

namespace {

const char kVersion[] = "2.00 (data layout V200)";

QString usage(const std::vector<std::unique_ptr<Command>> &commands)
{
    QString text =
        QStringLiteral("Usage: m52t-cli [--app-folder DIR] <command> [options]\n\n"
                       "Programs KQ_M52T radios and edits their data files.\n\nCommands:\n");
    for (const auto &c : commands)
        text += QStringLiteral("  %1%2\n").arg(c->name(), -10).arg(c->summary());
    text += QStringLiteral(
        "\nGlobal options:\n"
        "  --app-folder DIR  Folder of the program's files (default: $M52T_APP_FOLDER,\n"
        "                    else the program's own folder).\n"
        "  -h, --help        This help; 'm52t-cli <command> --help' for a command.\n"
        "  -v, --version     The program version.\n\n"
        "Exit codes: 0 success, 1 the operation failed, 2 wrong usage.\n");
    return text;
}

} // namespace

int runCli(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString appFolderOption;
    // Global options come before the verb.
    int i = 1;
    for (; i < args.size(); ++i) {
        const QString &a = args[i];
        // The two-word form needs a following argument; a bare --app-folder at the very end falls
        // to the else branch and is then taken as the verb, which is reported as unknown.
        if (a == QLatin1String("--app-folder") && i + 1 < args.size()) {
            appFolderOption = args[++i];
        } else if (a.startsWith(QLatin1String("--app-folder="))) {
            // 13 is the length of "--app-folder=", so mid(13) keeps what follows the equals sign;
            // a later occurrence overrides an earlier one.
            appFolderOption = a.mid(13);
        } else {
            break;
        }
    }
    const auto commands = allCommands();
    // No verb at all is a usage error, printed on err with exit 2; an explicit -h or --help prints
    // the same text on out with exit 0.
    if (i >= args.size() || args[i] == QLatin1String("-h") || args[i] == QLatin1String("--help")) {
        (i >= args.size() ? err : out) << usage(commands);
        return i >= args.size() ? ExitUsage : ExitOk;
    }
    if (args[i] == QLatin1String("-v") || args[i] == QLatin1String("--version")) {
        out << "m52t-cli " << kVersion << "\n";
        return ExitOk;
    }
    for (const auto &c : commands) {
        if (c->name() != args[i])
            continue;
        QCommandLineParser parser;
        parser.setApplicationDescription(c->summary());
        parser.addHelpOption();
        c->setup(parser);
        QStringList verbArgs;
        // QCommandLineParser takes the first element as the program name, so "m52t-cli <verb>"
        // goes there and only the words after the verb are parsed as options.
        verbArgs << QStringLiteral("m52t-cli ") + c->name();
        verbArgs << args.mid(i + 1);
        if (!parser.parse(verbArgs)) {
            err << "m52t-cli " << c->name() << ": " << parser.errorText() << "\n";
            return ExitUsage;
        }
        if (parser.isSet(QStringLiteral("help"))) {
            out << parser.helpText();
            return ExitOk;
        }
        CliContext ctx{QString(), &out, &err};
        ctx.appFolder = appFolderOption;
        const int rc = c->run(parser, ctx);
        // Both streams are flushed before returning, so a caller that reads captured output right
        // away sees everything the command wrote.
        out.flush();
        err.flush();
        return rc;
    }
    err << "m52t-cli: unknown command '" << args[i] << "'\n\n" << usage(commands);
    return ExitUsage;
}

} // namespace m52t::cli
