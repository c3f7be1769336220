#pragma once
// The factory test data window: the sixteen bytes of the TestDataRecord as
// decimal values, kept in ".ted" files with Load and Save, and taken over
// only on OK. Its captions are fixed texts in the program's language, not
// numbered texts.
#include <QDialog>
#include <array>
#include <functional>

#include "radio_data/document.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace m52t::gui {

struct AppContext;

class FrmTestData : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBytes = 16;

    explicit FrmTestData(AppContext &ctx, QWidget *parent = nullptr);

    // The file dialog: save or open, a start path and a filter; returns the
    // chosen path or an empty text. Tests replace it.
    using FileDialog =
        std::function<QString(bool save, const QString &start, const QString &filter)>;
    void setFileDialog(FileDialog dialog) { m_fileDialog = std::move(dialog); }

    // The values the boxes show.
    TestDataRecord working() const;

    // Command1(0): a ".ted" file into the boxes.
    void load();
    // Command1(1): the boxes into a ".ted" file.
    void save();

public Q_SLOTS:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRecord(const TestDataRecord &record);
    void normalise(int box);
    QString filter() const;

    AppContext &m_ctx;
    std::array<QLineEdit *, kBytes> m_boxes{}; // Text1(0)..Text1(15)
    std::array<QLabel *, kBytes> m_labels{};   // Label1(0)..Label1(15)
    QPushButton *m_load = nullptr;             // Command1(0)
    QPushButton *m_save = nullptr;             // Command1(1)
    FileDialog m_fileDialog;
    bool m_normalising = false;
};

} // namespace m52t::gui
