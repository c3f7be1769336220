// The field-by-field differences between documents, in the windows' words.
#include "app/texts.h"
#include "document/document_diff.h"
#include "document/image_codec.h"
#include "document/workspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace m52t;

namespace {
// Builds a bare channel: number, receive frequency as an eight-digit string and a shift of seven
// zeros, with every other field left at its default, so the diff lines below only show what a test
// changes.
ChannelRecord channel(int no, const QString &rx)
{
    ChannelRecord r;
    r.channelNo = qint16(no);
    r.rxFre = rx;
    r.shiftFre = QStringLiteral("0000000");
    return r;
}

// Two calls give equal documents, which the tests rely on: channel 1 at 436.125, channel 37 at
// 440.000, and scan priority 1 set to group 1, channel 3 (shown as "1-3").
Document sample()
{
    Document d;
    d.channels.append(channel(1, QStringLiteral("43612500")));
    d.channels.append(channel(37, QStringLiteral("44000000")));
    d.scan.priority1Group = 1;
    d.scan.priority1Channel = 3;
    return d;
}
} // namespace

class TestDocumentDiff : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void equalDocumentsHaveNoChanges();
    void oneChange_data();
    void oneChange();
    void channelsMatchedByNumberNotOrder();
    void json();
    void fieldsOfAnAddress();

private:
    // Loaded once before any test; the expected lines in oneChange_data are English labels, so
    // they only match after this file loads.
    LanguageTexts m_texts;
};

void TestDocumentDiff::initTestCase()
{
    // The path is the build-time source folder macro joined to the resource path; a failed load
    // stops the whole test case here.
    QVERIFY(m_texts.load(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini")));
}

void TestDocumentDiff::equalDocumentsHaveNoChanges()
{
    QVERIFY(diffDocuments(sample(), sample(), m_texts).isEmpty());
    // Two default documents must also compare equal, so empty lists and default fields produce no
    // lines.
    QVERIFY(diffDocuments(Document(), Document(), m_texts).isEmpty());
}

void TestDocumentDiff::oneChange_data()
{
    // "what" picks the case in oneChange's switch; rows need not follow case order, e.g. "fm
    // preset" is 6 and "squelch" is 5.
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    // The stored "44000000" is shown as 440.00000: the last five digits become the decimals.
    QTest::newRow("rx") << 0 << "Channel 37 RX Frequency (MHz): 440.00000 \u2192 441.00000"
                        << "channel.37.rxFrequency";
    QTest::newRow("priority") << 1 << "Scan: Priority CH1: 1-3 \u2192 2-1"
                              << "scan.priority1";
    QTest::newRow("power") << 2 << "Channel 1 TX Power: Low \u2192 High"
                           << "channel.1.txPower";
    // A channel only in the new document has an empty before value, hence the two spaces before
    // the arrow.
    QTest::newRow("new channel") << 3 << "Channel 128 RX Frequency (MHz):  \u2192 470.00000"
                                 << "channel.128.rxFrequency";
    QTest::newRow("message") << 4 << "Embedded Message: 2:  \u2192 HELLO"
                             << "message.2";
    // Preset index 2 is labelled No. 3, and "08755000" is shown without its leading zero as
    // 87.55000.
    QTest::newRow("fm preset") << 6 << "FM Radio: No. 3:  \u2192 87.55000"
                               << "fm.3";
    QTest::newRow("squelch") << 5 << "Optional Features: Squelch Level: 0 \u2192 5"
                             << "options.squelchLevel";
}

void TestDocumentDiff::oneChange()
{
    QFETCH(int, what);
    QFETCH(QString, line);
    QFETCH(QString, key);
    const Document a = sample();
    Document b = sample();
    switch (what) {
    // byNumber finds channel 37 by its number, not by its list position (it is the second entry).
    case 0: b.channels.byNumber(37)->rxFre = QStringLiteral("44100000"); break;
    case 1:
        b.scan.priority1Group = 2;
        b.scan.priority1Channel = 1;
        break;
    case 2: b.channels.byNumber(1)->txPower = 2; break;
    case 3: {
        ChannelRecord r = channel(128, QStringLiteral("47000000"));
        b.channels.append(r);
        break;
    }
    case 4: b.message.lines[1] = QStringLiteral("HELLO"); break;
    case 5: b.opt.squelchLevel = 5; break;
    case 6:
        // The before side has a blank value for this preset, so clearing empty and giving it a
        // frequency shows as a new value.
        b.fmPresets[2].empty = 0;
        b.fmPresets[2].freq = QStringLiteral("08755000");
        break;
    }
    const QList<FieldChange> changes = diffDocuments(a, b, m_texts);
    QVERIFY(!changes.isEmpty());
    // Only the first change is checked for text and key; for a new channel the rx frequency line
    // comes first.
    QCOMPARE(changeLine(changes.first()), line);
    QCOMPARE(changes.first().key, key);
    // A new channel shows all its fields; every other change is one line.
    if (what != 3)
        QCOMPARE(changes.size(), 1);
    // Backwards is the same change the other way.
    const QList<FieldChange> back = diffDocuments(b, a, m_texts);
    // The reversed diff must list as many changes, with the first change's sides swapped.
    QCOMPARE(back.size(), changes.size());
    QCOMPARE(back.first().before, changes.first().after);
}

void TestDocumentDiff::channelsMatchedByNumberNotOrder()
{
    // Same numbers and values in the opposite list order: the diff pairs channels by channelNo, so
    // this yields nothing.
    Document a, b;
    a.channels.append(channel(5, QStringLiteral("43000000")));
    a.channels.append(channel(9, QStringLiteral("43100000")));
    b.channels.append(channel(9, QStringLiteral("43100000")));
    b.channels.append(channel(5, QStringLiteral("43000000")));
    QVERIFY(diffDocuments(a, b, m_texts).isEmpty());
}

void TestDocumentDiff::json()
{
    Document b = sample();
    b.channels.byNumber(37)->rxFre = QStringLiteral("44100000");
    // changesJson returns JSON bytes; parsed, they are an array with one object per change holding
    // key, before and after.
    const QJsonArray list =
        QJsonDocument::fromJson(changesJson(diffDocuments(sample(), b, m_texts))).array();
    QCOMPARE(list.size(), 1);
    const QJsonObject o = list.first().toObject();
    QCOMPARE(o.value(QStringLiteral("key")).toString(), QStringLiteral("channel.37.rxFrequency"));
    QCOMPARE(o.value(QStringLiteral("before")).toString(), QStringLiteral("440.00000"));
    QCOMPARE(o.value(QStringLiteral("after")).toString(), QStringLiteral("441.00000"));
    // An empty change list must still serialize to a valid, empty array.
    QCOMPARE(QJsonDocument::fromJson(changesJson({})).array().size(), 0);
}

void TestDocumentDiff::fieldsOfAnAddress()
{
    Workspace ws;
    ws.doc = sample();
    // The image starts erased so the encoder writes the sample onto a known background.
    ws.image.fillAll(0xFF);
    encodeImage(ws);
    // Find a byte of channel 37's receive frequency: changing it must name it.
    bool found = false;
    // At each address the byte is changed by xor 0x11, so the new value always differs from the
    // current one; the loop stops at the first address whose labels include channel 37's rx
    // frequency.
    for (int address = 0; address < 0x0A00 && !found; ++address) {
        const QStringList labels =
            fieldsAtAddress(ws.image, address, quint8(ws.image.at(address) ^ 0x11), m_texts);
        if (labels.contains(QStringLiteral("Channel 37 RX Frequency (MHz)")))
            found = true;
    }
    QVERIFY(found);
    // An erased byte no record uses names nothing.
    QVERIFY(fieldsAtAddress(ws.image, 0x0AC5, 0x00, m_texts).isEmpty());
}

// Runs the slots without a GUI application, with initTestCase before the rest, so m_texts is
// loaded first.
QTEST_GUILESS_MAIN(TestDocumentDiff)
#include "tst_document_diff.moc"
