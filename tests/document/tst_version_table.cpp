/*
 * Tests VersionTable, which loads an INI file whose [Firm] entries, counted by FirmVersionCount,
 * pair a software version with a firmware version. tableOf writes the given bytes to Version.ini
 * in a temporary directory and loads them, so each data row supplies a whole table. The rows cover
 * lookup by first match, how an entry splits into its two halves, and the fallback for this
 * program's own version V200 when the table is absent, damaged or silent about it. Further tests
 * cover the format check for version strings, the offer message built from language texts, and the
 * program path chosen for a paired version.
 */
#include "app/texts.h"
#include "document/version_table.h"
#include "support/scripted_prompt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace m52t;

class TestVersionTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pairing_data();
    void pairing();
    void missingOrDamagedTable_data();
    void missingOrDamagedTable();
    void validVersion_data();
    void validVersion();
    void offerText();
    void switching();

private:
    // Writes the bytes as Version.ini in the temporary directory, replacing the file of any
    // earlier call, and returns a table loaded from it.
    VersionTable tableOf(const QByteArray &content)
    {
        QFile f(m_dir.filePath(QStringLiteral("Version.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        VersionTable t;
        t.load(f.fileName());
        return t;
    }
    QTemporaryDir m_dir;
};

void TestVersionTable::pairing_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("firm");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<QString>("software");
    // one pairs software V200 with firmware V200; two lists firmware V210 twice, with software
    // V100 first and V300 second.
    const QByteArray one =
        "[Version]\nSoftVersionCount=1\nFirmVersionCount=1\n[Firm]\nFirm0=V200V200\n";
    const QByteArray two =
        "[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V100V210\nFirm1=V300V210\n";
    // Each row asks whether software V200 pairs with the given firmware and which software
    // softwareFor names for it; an entry's first four characters are the software and its last
    // four the firmware, so "V200 - V300" pairs V200 with V300.
    QTest::newRow("V200 radio passes") << one << "V200" << true << "V200";
    QTest::newRow("V210 radio does not") << one << "V210" << false << "";
    QTest::newRow("first match wins") << two << "V210" << false << "V100";
    QTest::newRow("separator ignored")
        << QByteArray("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V200 - V300\n") << "V300"
        << true << "V200";
    // The three-character entry "V20" is both halves, so firmware "V20" maps to software "V20",
    // which is not V200.
    QTest::newRow("short value overlaps")
        << QByteArray("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V20\n") << "V20" << false
        << "V20";
    // Matching is exact: lower-case "v200" finds nothing.
    QTest::newRow("case-sensitive") << one << "v200" << false << "";
    // This version pairs with itself by default only where the table says
    // nothing about it.
    const QByteArray other = "[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V100V100\n";
    const QByteArray moved =
        "[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V200V210\nFirm1=V100V200\n";
    // Without any entry for V200, V200 firmware pairs with V200 software, yet softwareFor still
    // returns an empty string.
    QTest::newRow("no entry for V200: V200 by default") << other << "V200" << true << "";
    // Once V200 appears in the table, only the table counts: listed as software for V210, it no
    // longer pairs with V200 firmware, and softwareFor(V200) gives V100.
    QTest::newRow("V200 listed with V210 only: V200 radio does not pass")
        << moved << "V200" << false << "V100";
    QTest::newRow("V200 listed with V210 only: V210 radio passes")
        << moved << "V210" << true << "V200";
}

void TestVersionTable::pairing()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, firm);
    QFETCH(bool, paired);
    QFETCH(QString, software);
    const VersionTable t = tableOf(table);
    QCOMPARE(t.isPaired(QStringLiteral("V200"), firm), paired);
    QCOMPARE(t.softwareFor(firm), software);
}

void TestVersionTable::missingOrDamagedTable_data()
{
    QTest::addColumn<QByteArray>("table");
    // A count that is not a number, or no [Version] section at all, leaves the pairing list empty,
    // so the Firm entries are not read.
    QTest::newRow("counts not numbers")
        << QByteArray("[Version]\nFirmVersionCount=two\n[Firm]\nFirm0=V100V300\n");
    QTest::newRow("no counts") << QByteArray("[Firm]\nFirm0=V100V300\n");
}

void TestVersionTable::missingOrDamagedTable()
{
    QFETCH(QByteArray, table);
    const VersionTable t = tableOf(table);
    QVERIFY(t.pairings().isEmpty());
    QVERIFY(!t.isPaired(QStringLiteral("V100"), QStringLiteral("V300")));
    // This program's own version still opens its own files and radios.
    QVERIFY(t.isPaired(QStringLiteral("V200"), QStringLiteral("V200")));
    // A missing file gives the same fallback as a damaged one.
    VersionTable none;
    none.load(m_dir.filePath(QStringLiteral("absent.ini")));
    QVERIFY(none.isPaired(QStringLiteral("V200"), QStringLiteral("V200")));
}

void TestVersionTable::validVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The rows accept upper-case V followed by three digits, with trailing blanks allowed; lower
    // case, letters, a fifth character or a NUL make the text invalid.
    QTest::newRow("V200") << "V200" << true;
    QTest::newRow("trailing blanks") << "V200  " << true;
    QTest::newRow("lower case") << "v200" << false;
    QTest::newRow("letters") << "VABC" << false;
    QTest::newRow("too long") << "V2000" << false;
    QTest::newRow("NUL cut") << QStringLiteral("V20") + QChar(0) << false;
}

void TestVersionTable::validVersion()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(VersionTable::isValidVersion(text), valid);
}

void TestVersionTable::offerText()
{
    QFile f(m_dir.filePath(QStringLiteral("lang.ini")));
    f.open(QIODevice::WriteOnly);
    // Texts 9060 to 9064 supply the parts of the message that offerText assembles.
    f.write("[Msg]\n9060=Radio:\n9061=Software:\n9062=Another version is needed.\n9064=File:\n");
    f.close();
    const LanguageTexts texts(f.fileName());
    // The last argument picks the label of the other version's line: 0 uses text 9060, 1 uses
    // 9064. Versions are shown with a dot after the first digit, V210 as "V2.10", and the lines
    // are joined with CR LF, text 9062 first and the software line last.
    QCOMPARE(VersionTable::offerText(texts, QStringLiteral("V200"), QStringLiteral("V210"), 0),
             QStringLiteral("Another version is needed.\r\nRadio: V2.10\r\nSoftware: V2.00"));
    QCOMPARE(VersionTable::offerText(texts, QStringLiteral("V200"), QStringLiteral("V210"), 1),
             QStringLiteral("Another version is needed.\r\nFile: V2.10\r\nSoftware: V2.00"));
}

void TestVersionTable::switching()
{
    const VersionTable t =
        tableOf("[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V100V210\nFirm1=V300V210\n");
    // programFor joins folder, software version and program name with slashes; for firmware V210
    // the first match gives V100.
    QCOMPARE(VersionTable::programFor(QStringLiteral("/opt/m52t"),
                                      t.softwareFor(QStringLiteral("V210")),
                                      QStringLiteral("m52t-cps")),
             QStringLiteral("/opt/m52t/V100/m52t-cps"));
    ScriptedPrompt prompt;
    // No program in V100: #9063 and this program goes on.
    QVERIFY(!t.startPairedProgram(m_dir.path(), QStringLiteral("V210"), QStringLiteral("m52t-cps"),
                                  prompt));
    QCOMPARE(prompt.texts, QList<int>{9063});
    prompt.clear();
    // A firmware version with no entry at all also gets text 9063 and false.
    QVERIFY(!t.startPairedProgram(m_dir.path(), QStringLiteral("V999"), QStringLiteral("m52t-cps"),
                                  prompt));
    QCOMPARE(prompt.texts, QList<int>{9063});
}

QTEST_GUILESS_MAIN(TestVersionTable)
#include "tst_version_table.moc"
