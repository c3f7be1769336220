#pragma once
// The memory hex view, a developer window: the radio image the next write
// would send for the document, 48 rows of 16 bytes at a time, and a dump of
// the whole image into a binary ".ROM" file. It never talks to the radio.
#include <QDialog>
#include <functional>

#include "radio_data/radio_image.h"

class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace m52t::gui {

struct AppContext;

class FrmHex : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 48;

    explicit FrmHex(AppContext &ctx, QWidget *parent = nullptr);

    // The file dialog of Dump: a start path; returns the chosen path or an
    // empty text. Tests replace it.
    using SaveDialog = std::function<QString(const QString &start)>;
    void setSaveDialog(SaveDialog dialog) { m_saveDialog = std::move(dialog); }

    const RadioImage &image() const { return m_image; }
    // Shows the rows from first on.
    void showFrom(int first);
    // Command1: writes the whole image into a file chosen by the user.
    void dump();
    // The file name Dump proposes: "KQ_M52T", the date, ".ROM".
    static QString defaultDumpName();

private:
    AppContext &m_ctx;
    RadioImage m_image;
    QPlainTextEdit *m_addresses = nullptr; // TextAddr
    QPlainTextEdit *m_bytes = nullptr;     // TextEprom
    QScrollBar *m_scroll = nullptr;        // VScroll1
    QPushButton *m_dump = nullptr;         // Command1
    SaveDialog m_saveDialog;
};

} // namespace m52t::gui
