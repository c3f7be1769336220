// Replays every fuzz target's corpus and every crash input ever found, in the
// ordinary test suite and without libFuzzer: a fixed finding stays fixed.
#include "fuzz_targets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

class TestFuzzReplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data();
    void replay();
};

void TestFuzzReplay::replay_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("input");
    const QDir fuzz(QStringLiteral(M52T_SOURCE_DIR "/tests/fuzz"));
    int i = 0;
    for (const auto &t : m52t::fuzz::kTargets) {
        int inputs = 0;
        for (const char *kind : {"corpus", "crashes"}) {
            const QString dir =
                fuzz.filePath(QLatin1String(kind) + QLatin1Char('/') + QLatin1String(t.name));
            for (QDirIterator it(dir, QDir::Files); it.hasNext();) {
                const QString path = it.next();
                QTest::addRow("%s/%s/%s", kind, t.name, qPrintable(QFileInfo(path).fileName()))
                    << i << path;
                ++inputs;
            }
        }
        // Every target has a seed corpus.
        if (inputs == 0)
            QTest::addRow("%s: no corpus", t.name) << i << QString();
        ++i;
    }
}

void TestFuzzReplay::replay()
{
    QFETCH(int, target);
    QFETCH(QString, input);
    QVERIFY2(!input.isEmpty(), "the target has no seed corpus");
    QFile f(input);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A broken property aborts, which fails the test with the input's name.
    m52t::fuzz::kTargets[target].run(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                     size_t(bytes.size()));
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzz_replay.moc"
