/*
 * Dialog that shows a workspace's radio image as hex rows and can save it as a binary file. The
 * image is built once, in the constructor, so later edits to the document do not show until a new
 * dialog opens. Two read-only text boxes without scroll bars hold the addresses and the bytes. One
 * vertical scroll bar drives both through showFrom, which refills them with the rows from its
 * value on.
 */
#include "document/ui/frm_hex.h"
#include "app/file_io.h"
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "document/data_file.h"
#include "document/image_hex.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace m52t::gui {

FrmHex::FrmHex(AppContext &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QLatin1String(pages::kHex));
    setWindowTitle(QStringLiteral("Eprom Hex"));
    setAccessibleName(windowTitle());
    // What the next write would send, from the document as it is now.
    m_image = imageForView(ctx.ws);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto textBox = [this, &fixed](const char *name, const QString &accessible) {
        auto *t = new QPlainTextEdit(this);
        t->setObjectName(QLatin1String(name));
        t->setReadOnly(true);
        t->setFont(fixed);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        // With the boxes' own scroll bars off, the shared VScroll1 is the only way to move, which
        // keeps both boxes on the same rows.
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setAccessibleName(accessible);
        return t;
    };
    m_addresses = textBox("TextAddr", QStringLiteral("Address"));
    m_bytes = textBox("TextEprom", QStringLiteral("Eprom"));
    const QFontMetrics fm(fixed);
    const int lineHeight = fm.lineSpacing();
    const int height = lineHeight * kVisibleRows + 12;
    m_addresses->setFixedSize(fm.horizontalAdvance(QStringLiteral("00000")) + 16, height);
    // The width comes from the text of row 0. Every row has the same length, because each byte is
    // written as four characters.
    m_bytes->setFixedSize(fm.horizontalAdvance(hexRowBytes(m_image, 0)) + 40, height);

    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("VScroll1"));
    m_scroll->setAccessibleName(QStringLiteral("Eprom"));
    if (imagehex::kRows > kVisibleRows) {
        // The range ends at kRows - kVisibleRows, so the last position still fills all 48 lines.
        // With 177 rows, for example, that is 129, which shows rows 129 to 176.
        m_scroll->setRange(0, imagehex::kRows - kVisibleRows);
        m_scroll->setPageStep(kVisibleRows);
        m_scroll->setSingleStep(1);
    } else {
        m_scroll->hide();
    }
    connect(m_scroll, &QScrollBar::valueChanged, this, &FrmHex::showFrom);

    m_dump = new QPushButton(QStringLiteral("输出到2进制文件"), this);
    m_dump->setObjectName(QStringLiteral("Command1"));
    m_dump->setAccessibleName(m_dump->text());
    m_dump->setAutoDefault(false);
    connect(m_dump, &QPushButton::clicked, this, &FrmHex::dump);

    auto *rows = new QHBoxLayout;
    rows->addWidget(m_addresses);
    rows->addWidget(m_bytes);
    rows->addWidget(m_scroll);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(m_dump, 0, Qt::AlignRight);

    m_saveDialog = [this](const QString &start) {
        return QFileDialog::getSaveFileName(this, QString(), start,
                                            QStringLiteral("ROM (*.ROM);;* (*)"));
    };
    showFrom(0);
}

void FrmHex::showFrom(int first)
{
    QStringList addresses, bytes;
    // A first beyond the scroll range shows fewer lines instead of reading past the image.
    for (int r = first; r < first + kVisibleRows && r < imagehex::kRows; ++r) {
        addresses << hexRowAddress(r);
        bytes << hexRowBytes(m_image, r);
    }
    m_addresses->setPlainText(addresses.join(QLatin1Char('\n')));
    m_bytes->setPlainText(bytes.join(QLatin1Char('\n')));
}

QString FrmHex::defaultDumpName()
{
    // The date without separators: a short date in many locales holds "/",
    // which no file name may.
    return QStringLiteral("KQ_M52T") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
        QStringLiteral(".ROM");
}

void FrmHex::dump()
{
    // The proposed file sits in the folder of the current document file.
    const QString start =
        QDir(QFileInfo(m_ctx.ws.currentFile).absolutePath()).filePath(defaultDumpName());
    // Without a dialog function the path is empty, and nothing is written.
    const QString path = m_saveDialog ? m_saveDialog(start) : QString();
    if (path.isEmpty())
        return;
    const QByteArray bytes = m_image.toByteArray();
    QString why;
    // Written whole or not at all: a failed dump never leaves a short file.
    if (!writeFileAtomically(path, bytes, &why))
        m_ctx.prompt.showTextWithDetail(9002, MessageIcon::Critical, fileErrorDetail(path, why));
}

} // namespace m52t::gui
