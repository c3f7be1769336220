// Every text number the program's code asks for exists in both language files.
#include "app/texts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace m52t;

class TestTextUsage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void usedTextsExist_data();
    void usedTextsExist();

private:
    static QMap<int, QString> usedNumbers();
};

QMap<int, QString> TestTextUsage::usedNumbers()
{
    // A text number is written as the first argument of a call whose name
    // speaks of texts or messages: text(9021), showText(9002, ...), ask(9004).
    static const QRegularExpression call(
        QStringLiteral(R"(\b\w*(?:[Tt]ext|[Aa]sk|[Cc]onfirm|[Mm]essage|[Ii]nform|[Ww]arn|[Cc]aption)\w*\s*\(\s*(\d{4,5})\s*[,)])"));
    QMap<int, QString> found;
    QDirIterator it(QStringLiteral(M52T_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(f.readAll());
        auto m = call.globalMatch(code);
        while (m.hasNext()) {
            const int n = m.next().captured(1).toInt();
            if (n >= 9000)
                found.insert(n, path.mid(path.indexOf(QLatin1String("/src/")) + 1));
        }
    }
    return found;
}

void TestTextUsage::usedTextsExist_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("usedIn");
    const QMap<int, QString> used = usedNumbers();
    // The scan must see the code: these are used since the first data file work.
    for (int n : {9002, 9033, 9063, 9065})
        QVERIFY2(used.contains(n), qPrintable(QString::number(n)));
    for (auto it = used.begin(); it != used.end(); ++it)
        QTest::newRow(qPrintable(QString::number(it.key()))) << it.key() << it.value();
}

void TestTextUsage::usedTextsExist()
{
    QFETCH(int, number);
    QFETCH(QString, usedIn);
    for (const char *file : {"english.ini", "chinese.ini"}) {
        const LanguageTexts texts(QStringLiteral(M52T_SOURCE_DIR "/resources/language/") + QLatin1String(file));
        QVERIFY2(!texts.text(number).isEmpty(),
                 qPrintable(QStringLiteral("#%1 (used in %2) missing from %3").arg(number).arg(usedIn, QLatin1String(file))));
    }
}

QTEST_GUILESS_MAIN(TestTextUsage)
#include "tst_text_usage.moc"
