/*
 * Turns the m52t-sim command line into a configured SimRadio and a SimOptions record, and supplies
 * the help text. applySimArguments walks the arguments once. It sets flags and fault tables on the
 * radio directly, and it collects passwords and pokes for later. After the loop it rebuilds memory
 * in a fixed order: erase if any identity option was given, then the image (file or standard
 * input), then the passwords, then the pokes, so each later step overwrites what the earlier ones
 * wrote. Numbers go through parseNumber and block faults through parseBlockFault.
 */
#include "sim/lib/sim_options.h"
#include "sim/lib/sim_radio.h"

#include <QFile>
#include <cstdio>

namespace m52t::sim {

namespace {
// Leaves *out untouched on failure, so the caller's default survives. Base 0 follows the C
// convention after trimming blanks: "16" and " 0x10 " both give 16, and a leading 0 selects octal.
bool parseNumber(const QString &text, int *out)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 0); // decimal, or 0x... hexadecimal
    if (ok)
        *out = v;
    return ok;
}

// "ADDR" or "ADDR:N" or "ADDR:all".
bool parseBlockFault(const QString &text, BlockFaults &faults)
{
    // Splits on every colon, so a second colon yields three parts and is refused. For example,
    // "0x0010:3" gives address 16 with count 3, "0x0010" keeps count 1, and "0x0015" fails the
    // multiple-of-16 test.
    const QStringList parts = text.split(QLatin1Char(':'));
    int address = 0, count = 1;
    if (parts.size() > 2 || !parseNumber(parts[0], &address) || address < 0 || address % 16 != 0)
        return false;
    if (parts.size() == 2) {
        if (parts[1] == QLatin1String("all"))
            count = kAlways;
        else if (!parseNumber(parts[1], &count) || count < 0)
            return false;
    }
    // Repeating the option for the same address replaces the earlier count rather than adding to
    // it.
    faults[address] = count;
    return true;
}
} // namespace

// The option names and exit codes listed here are the ones applySimArguments and main implement,
// so the text must change with them.
QString simUsage()
{
    return QStringLiteral(
        "Usage: m52t-sim [options]\n"
        "\n"
        "A simulated KQ_M52T radio on a pseudo-terminal. The first line printed is the\n"
        "device path to give the programming software (for example m52t-cli --port).\n"
        "The line echoes every byte as the programming cable does and answers like the\n"
        "radio: \"PROGRAM\", Identify (02), 16-byte reads ('R') and writes ('W') of its\n"
        "8 KiB memory (0000..1FFF) and \"END\". It runs until SIGINT or SIGTERM.\n"
        "\n"
        "Memory and identity:\n"
        "  --image FILE         load memory from FILE (up to 8192 bytes from 0000;\n"
        "                       - reads standard input to its end); without it the\n"
        "                       memory is erased (FF) and 0B00..0B0C hold the\n"
        "                       identity below\n"
        "  --save FILE          write the memory (8192 bytes) to FILE on exit\n"
        "  --model CODE         model code of the identity reply (default KQ517)\n"
        "  --band N             band code (default 0)\n"
        "  --firmware TEXT      firmware version (default V200)\n"
        "  --status N           status flags byte (default 0; bit 3 or 2 refuses writes)\n"
        "  --password TEXT      programming password in 0B3C..0B3F (up to 4 characters)\n"
        "  --poke ADDR:HEX      set memory bytes, e.g. --poke 0x0B40:41423132 (repeatable);\n"
        "                       the radio-information area is 0B10..0CFF, the factory\n"
        "                       test data 1FF0..1FFF\n"
        "\n"
        "Timing:\n"
        "  --paced              send every byte at the 9600-baud byte time (1.04 ms);\n"
        "                       otherwise as fast as possible\n"
        "\n"
        "Faults (deterministic; ADDR is a block address such as 0x0010, N a count,\n"
        "'all' for every time; N defaults to 1):\n"
        "  --silent             answer nothing (the cable still echoes)\n"
        "  --no-identify        no answer to Identify\n"
        "  --no-end-reply       no answer to \"END\"\n"
        "  --drop-block ADDR[:N]    no reply to the first N reads or writes of the block\n"
        "  --garble-block ADDR[:N]  a wrong checksum (read) or a wrong byte (write) in the\n"
        "                       first N replies for the block\n"
        "  --resend-block ADDR[:N]  answer the first N writes of the block with 0A\n"
        "  --trailing-byte      one extra byte (00) after every reply\n"
        "  --hangup-block ADDR  cut the line (as a pulled cable) when the block is asked for\n"
        "  --drop-write-byte ADDR  acknowledge every write but leave the byte at ADDR\n"
        "                       (any byte address) as it was: a write that silently\n"
        "                       did not take\n"
        "\n"
        "Other:\n"
        "  --verbose            print the commands received on stderr at exit\n"
        "  -h, --help           this help\n"
        "\n"
        "Exit codes: 0 normal end, 1 the memory could not be saved, 2 wrong usage.\n");
}

// Arguments are matched exactly, one by one. The first unknown or bad one returns false, leaving
// the radio partly configured with whatever was applied before it.
bool applySimArguments(const QStringList &args, SimRadio &radio, SimOptions &options,
                       QString *error)
{
    QStringList pokes, passwords;
    bool identitySet = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Takes the next argument as this option's value by advancing the shared loop index, so
        // "--image --paced" takes "--paced" as the file name. The error is reported only when the
        // option is the last argument.
        auto value = [&](QString *out) {
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 needs a value").arg(a);
                return false;
            }
            *out = args[++i];
            return true;
        };
        QString v;
        int n = 0;
        if (a == QLatin1String("--paced")) {
            options.paced = true;
        } else if (a == QLatin1String("--verbose")) {
            options.verbose = true;
        } else if (a == QLatin1String("--silent")) {
            radio.faults().silent = true;
        } else if (a == QLatin1String("--no-identify")) {
            radio.faults().noIdentify = true;
        } else if (a == QLatin1String("--no-end-reply")) {
            radio.faults().noEndReply = true;
        } else if (a == QLatin1String("--trailing-byte")) {
            radio.faults().trailingByte = true;
        } else if (a == QLatin1String("--image")) {
            if (!value(&options.imageFile))
                return false;
        } else if (a == QLatin1String("--save")) {
            if (!value(&options.saveFile))
                return false;
        } else if (a == QLatin1String("--model")) {
            if (!value(&v))
                return false;
            // Longer text is cut to the 7 bytes of the identity field at 0B00. Shorter text is
            // padded with zeros later by erase and identityReply.
            radio.identity().modelCode = v.toLatin1().left(7);
            identitySet = true;
        } else if (a == QLatin1String("--firmware")) {
            if (!value(&v))
                return false;
            // Cut to the 4 bytes of the firmware field at 0B08.
            radio.identity().firmware = v.toLatin1().left(4);
            identitySet = true;
        } else if (a == QLatin1String("--band") || a == QLatin1String("--status")) {
            // One branch serves both byte-sized fields. Values above 255 or below 0 are refused,
            // so the quint8 casts below never wrap.
            if (!value(&v) || !parseNumber(v, &n) || n < 0 || n > 255) {
                *error = QStringLiteral("%1 needs a number 0..255").arg(a);
                return false;
            }
            if (a == QLatin1String("--band"))
                radio.identity().bandCode = quint8(n);
            else
                radio.identity().statusFlags = quint8(n);
            identitySet = true;
        } else if (a == QLatin1String("--password")) {
            if (!value(&v))
                return false;
            // Only stored here and written after the image is loaded, so the password overrides
            // the image's bytes at 0B3C..0B3F.
            if (v.size() > 4) {
                *error = QStringLiteral("--password takes at most 4 characters");
                return false;
            }
            passwords << v;
        } else if (a == QLatin1String("--poke")) {
            if (!value(&v))
                return false;
            pokes << v;
        } else if (a == QLatin1String("--drop-block") || a == QLatin1String("--garble-block") ||
                   a == QLatin1String("--resend-block")) {
            if (!value(&v))
                return false;
            // Chooses the fault table by option name, and parseBlockFault then fills that table by
            // reference.
            BlockFaults &f = a == QLatin1String("--drop-block") ? radio.faults().dropBlock
                : a == QLatin1String("--garble-block")          ? radio.faults().garbleBlock
                                                                : radio.faults().resendBlock;
            if (!parseBlockFault(v, f)) {
                *error =
                    QStringLiteral("%1 %2: expected ADDR[:N] with ADDR a multiple of 16").arg(a, v);
                return false;
            }
        } else if (a == QLatin1String("--hangup-block")) {
            // Any non-negative number is accepted, not only multiples of 16. It fires only when it
            // equals the block address of a read or write command.
            if (!value(&v) || !parseNumber(v, &n) || n < 0) {
                *error = QStringLiteral("--hangup-block needs an address");
                return false;
            }
            radio.faults().hangupBlock = n;
        } else if (a == QLatin1String("--drop-write-byte")) {
            // Unlike --hangup-block, this is a single byte address, bounded by the memory size
            // 0x2000, so 0x1FFF is the largest value.
            if (!value(&v) || !parseNumber(v, &n) || n < 0 || n >= SimRadio::kMemorySize) {
                *error = QStringLiteral("--drop-write-byte needs an address 0000..1FFF");
                return false;
            }
            radio.faults().dropWriteByte = n;
        } else {
            *error = QStringLiteral("unknown option %1").arg(a);
            return false;
        }
    }

    // Identity options change only the Identity struct, so erase rewrites memory to put them into
    // 0B00..0B0C. Because this runs before the image load, a given image overwrites that area
    // again.
    if (identitySet)
        radio.erase();
    // A lone "-" reads standard input to its end and keeps the first 8192 bytes. Shorter input
    // leaves the rest of memory as it was.
    if (options.imageFile == QLatin1String("-")) {
        // From a program that starts the radio: no file to leave behind.
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the memory from standard input: %1")
                         .arg(in.errorString());
            return false;
        }
        radio.poke(0, in.readAll().left(SimRadio::kMemorySize));
    } else if (!options.imageFile.isEmpty() && !radio.loadImage(options.imageFile, error)) {
        return false;
    }
    // Each call overwrites 0B3C..0B3F, so with several --password options the last one wins.
    for (const QString &p : passwords)
        radio.setPassword(p.toLatin1());
    // Pokes run last and in command-line order, so they override the image, the identity and any
    // password.
    for (const QString &p : pokes) {
        const int colon = p.indexOf(QLatin1Char(':'));
        int address = 0;
        // fromHex skips characters that are not hex digits, so only output that comes out empty is
        // refused below. For example, "0x0B40:41423132" gives address 0x0B40 and four bytes.
        const QByteArray bytes = QByteArray::fromHex(p.mid(colon + 1).toLatin1());
        // The end check keeps the whole run inside memory, whereas poke alone would clip it. For
        // example, 0x1FFE plus three bytes gives 0x2001, which is over 0x2000 and is refused.
        if (colon < 0 || !parseNumber(p.left(colon), &address) || bytes.isEmpty() || address < 0 ||
            address + bytes.size() > SimRadio::kMemorySize) {
            *error = QStringLiteral("--poke %1: expected ADDR:HEXBYTES inside 0000..1FFF").arg(p);
            return false;
        }
        radio.poke(address, bytes);
    }
    return true;
}

} // namespace m52t::sim
