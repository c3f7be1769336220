/*
 * Edits a copy of the workspace's test data record. Sixteen boxes of at most three digits are
 * clamped to 0..255 as they are typed, and working() reads them back as the record. Load fills the
 * boxes from a ".ted" file and Save writes them to one, both through a replaceable file dialog.
 * Only accept() copies the boxes into ctx.ws.testData.
 */
#include "link/ui/frm_test_data.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/widget_helpers.h"
#include "document/data_file.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {
// Language setting 2 selects the Chinese captions; any other value gives English.
bool chinese(const AppContext &ctx)
{
    return ctx.settings.currentLanguage == 2;
}
} // namespace

FrmTestData::FrmTestData(AppContext &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QLatin1String(pages::kTestData));
    const bool zh = chinese(ctx);
    setWindowTitle(zh ? QStringLiteral("测试数据") : QStringLiteral("Test Data"));
    setAccessibleName(windowTitle());

    auto *grid = new QGridLayout;
    // Four boxes per row, each preceded by its index label, so box 5 sits in row 1, columns 2 and
    // 3.
    for (int i = 0; i < kBytes; ++i) {
        m_labels[i] = newLabel(this, arrayName(QStringLiteral("Label1"), i), QString::number(i));
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_boxes[i] =
            newLineEdit(this, arrayName(QStringLiteral("Text1"), i), QStringLiteral("0123456789"));
        // Three digits at most, so normalise only ever clamps values of up to 999 down to 255.
        m_boxes[i]->setMaxLength(3);
        m_boxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
        // Wide enough for four digits plus 12 pixels of margin.
        m_boxes[i]->setFixedWidth(
            m_boxes[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        m_boxes[i]->installEventFilter(this);
        m_labels[i]->setBuddy(m_boxes[i]);
        m_boxes[i]->setAccessibleName(windowTitle() + QLatin1Char(' ') + QString::number(i));
        grid->addWidget(m_labels[i], i / 4, (i % 4) * 2);
        grid->addWidget(m_boxes[i], i / 4, (i % 4) * 2 + 1);
        // Every edit passes through normalise, so a box never keeps a value outside 0..255.
        connect(m_boxes[i], &QLineEdit::textChanged, this, [this, i] { normalise(i); });
    }

    m_load = newPushButton(this, arrayName(QStringLiteral("Command1"), 0),
                           zh ? QStringLiteral("加载(&L)") : QStringLiteral("&Load"));
    m_save = newPushButton(this, arrayName(QStringLiteral("Command1"), 1),
                           zh ? QStringLiteral("保存(&S)") : QStringLiteral("&Save"));
    for (QPushButton *b : {m_load, m_save}) {
        // Not auto-default, so Enter in a box never presses Load or Save.
        b->setAutoDefault(false);
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
    }
    connect(m_load, &QPushButton::clicked, this, &FrmTestData::load);
    connect(m_save, &QPushButton::clicked, this, &FrmTestData::save);
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QDialogButtonBox *okCancel = okCancelButtons(this, ctx.texts, &ok, &cancel);
    ok->setAccessibleName(ok->text());
    cancel->setAccessibleName(cancel->text());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_load);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(okCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    m_fileDialog = [this](bool saving, const QString &start, const QString &filter) {
        return saving ? QFileDialog::getSaveFileName(this, QString(), start, filter)
                      : QFileDialog::getOpenFileName(this, QString(), start, filter);
    };

    EnterAsTab::install(this);
    // A working copy: the record changes only on OK.
    showRecord(ctx.ws.testData);
    // The lock setting disables the boxes and Load; Save stays available, and OK still copies the
    // unchanged boxes back.
    if (ctx.settings.lock) {
        for (QLineEdit *b : m_boxes)
            b->setEnabled(false);
        m_load->setEnabled(false);
    }
}

QString FrmTestData::filter() const
{
    return chinese(m_ctx) ? QStringLiteral("测试数据文件 (*.ted)")
                          : QStringLiteral("Test Data File (*.ted)");
}

TestDataRecord FrmTestData::working() const
{
    TestDataRecord r;
    for (int i = 0; i < kBytes; ++i)
        r.bytes[size_t(i)] = quint8(qBound(0, m_boxes[i]->text().toInt(), 255));
    return r;
}

void FrmTestData::showRecord(const TestDataRecord &record)
{
    for (int i = 0; i < kBytes; ++i)
        m_boxes[i]->setText(QString::number(record.bytes[size_t(i)]));
}

void FrmTestData::normalise(int box)
{
    // setText below emits textChanged again, which re-enters here; the flag ends that second call
    // at once.
    if (m_normalising)
        return;
    QLineEdit *b = m_boxes[box];
    bool ok = false;
    const int value = b->text().toInt(&ok);
    QString shown;
    // Unparsable or negative text becomes "0" and values above 255 become "255". Anything else
    // takes its plain form, so "300" shows "255", "007" shows "7" and an emptied box shows "0".
    if (!ok || value < 0)
        shown = QStringLiteral("0");
    else if (value > 255)
        shown = QStringLiteral("255");
    else
        shown = QString::number(value);
    // Text already in normal form is left alone, so ordinary typing is not rewritten.
    if (shown == b->text())
        return;
    m_normalising = true;
    b->setText(shown);
    m_normalising = false;
}

void FrmTestData::load()
{
    // Without a dialog function no path is chosen, and nothing happens.
    const QString path = m_fileDialog ? m_fileDialog(false, QString(), filter()) : QString();
    if (path.isEmpty())
        return;
    // A missing or short file leaves the boxes as they are.
    TestDataRecord record = working();
    // loadTestDataFile starts from the current values, and the boxes change only when it succeeds.
    if (loadTestDataFile(path, record))
        showRecord(record);
}

void FrmTestData::save()
{
    const TestDataRecord record = working();
    // The save dialog starts at the path that companionTestDataPath derives from the current
    // document file.
    const QString start = companionTestDataPath(m_ctx.ws.currentFile);
    const QString path = m_fileDialog ? m_fileDialog(true, start, filter()) : QString();
    if (path.isEmpty())
        return;
    QString why;
    // A failed write shows message 9002 with the path and the reason; the boxes keep their values.
    if (!saveTestDataFile(path, record, &why))
        m_ctx.prompt.showTextWithDetail(9002, MessageIcon::Critical, fileErrorDetail(path, why));
}

void FrmTestData::accept()
{
    m_ctx.ws.testData = working();
    QDialog::accept();
}

bool FrmTestData::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a box selects its value, so typing replaces it.
    if (event->type() == QEvent::FocusIn)
        if (auto *b = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, b, [b] { b->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

} // namespace m52t::gui
