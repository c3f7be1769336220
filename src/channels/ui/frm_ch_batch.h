#pragma once
// The batch channel window: sets chosen fields of a range of channels in one
// step. Two panels share the window: the editing panel (Frame1) with the
// controls of every offered function, and the selection panel (Frame2) where
// the user picks which of the twenty functions are offered; that choice is
// written to BatchFun.ini at every click. Apply runs the batch and leaves the
// window open.
#include <array>
#include <QDialog>
#include <QVector>

#include "channels/batch_setup.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace m52t::gui {

struct AppContext;

class FrmCHBatch : public QDialog {
    Q_OBJECT
public:
    explicit FrmCHBatch(AppContext &ctx, QWidget *parent = nullptr);
    ~FrmCHBatch() override;

    // The generator of random tones. Unset, each Apply that needs one seeds
    // a fresh generator from the clock.
    void setRandomSource(BatchRandom random) { m_random = std::move(random); }

    // CommandApply: normalises the boxes of the active functions, runs the
    // batch on the document and tells the channel views to redraw.
    void apply();
    // The parameters as the controls stand (boxes taken as they are).
    BatchParams params() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRange(QGridLayout *grid);
    QFrame *buildEditingPanel();
    QFrame *buildSelectionPanel();
    void setDefaults();
    void showFunction(int function, bool on);
    void selectionClicked(int function, bool on);
    void selectAll(bool on);
    void switchPanel();
    void updateEnabling();
    void normaliseBox(int index);
    void normaliseActiveBoxes();

    QLabel *label(const QString &name, const QString &text);
    QLineEdit *edit(int index, const QString &allowed, int maxLength);
    QRadioButton *option(const QString &array, int index, const QString &text, QButtonGroup *group);
    QComboBox *combo(int index, const QStringList &items);

    AppContext &m_ctx;
    BatchRandom m_random;
    bool m_bulk = false;   // selecting all/none saves once at the end

    std::array<QRadioButton *, 2> m_option1{};
    std::array<QLineEdit *, 2> m_text1{};
    QLabel *m_label2 = nullptr;
    QCheckBox *m_check4 = nullptr;

    QFrame *m_frame1 = nullptr;
    QFrame *m_frame2 = nullptr;
    QPushButton *m_commandFun = nullptr;

    std::array<QLineEdit *, 7> m_text2{};
    std::array<QComboBox *, 11> m_combo1{};
    std::array<QCheckBox *, 7> m_check1{};
    std::array<QCheckBox *, 3> m_check3{};
    std::array<QCheckBox *, 22> m_check2{};   // 4 and 5 (name and ID) have no function
    std::array<QLabel *, 15> m_label3{};
    std::array<QLabel *, 10> m_label4{};
    QLabel *m_encodeStart = nullptr;

    QButtonGroup *m_rxDir = nullptr;      // Option2
    QButtonGroup *m_txMode = nullptr;     // Option3
    QButtonGroup *m_shiftSign = nullptr;  // Option4
    QButtonGroup *m_txDir = nullptr;      // Option5
    QButtonGroup *m_decodeDir = nullptr;  // Option9
    QButtonGroup *m_encodeDir = nullptr;  // Option10

    std::array<QVector<QWidget *>, kBatchFunctionCount> m_editors;
};

} // namespace m52t::gui
