// The ini reader on arbitrary bytes, as the language files, mysetup.ini and
// Version.ini are read: no crash, and a file saved reads back the same.
#include "app/ini_file.h"
#include "app/texts.h"
#include "document/version_table.h"
#include "fuzz_targets.h"

#include <QFile>
#include <QTemporaryDir>

namespace m52t::fuzz {

int iniFiles(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    LanguageTexts texts(path);
    for (int n : {9002, 9021, 10001, 12001})
        texts.text(n);
    VersionTable versions;
    versions.load(path);

    IniFile ini(path);
    const QString value = ini.value(QStringLiteral("setup"), QStringLiteral("comPortName"));
    ini.setValue(QStringLiteral("setup"), QStringLiteral("comPortName"), QStringLiteral("COM3"));
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    if (ini.saveAs(copy)) {
        IniFile back(copy);
        FUZZ_CHECK(back.value(QStringLiteral("setup"), QStringLiteral("comPortName")) ==
                   QStringLiteral("COM3"));
    }
    Q_UNUSED(value);
    return 0;
}

} // namespace m52t::fuzz
