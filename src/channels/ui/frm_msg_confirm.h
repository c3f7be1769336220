#pragma once
// The question a channel command asks before it pastes or deletes: insert or
// overwrite, close the gap or leave it, with a box to stop asking. Closing
// the window by its frame (or Escape) answers nothing.
#include <QDialog>

#include "channels/channel_commands.h"

class QCheckBox;

namespace m52t {
class LanguageTexts;
}

namespace m52t::gui {

class FrmMsgConfirm : public QDialog {
    Q_OBJECT
public:
    FrmMsgConfirm(const LanguageTexts &texts, ChannelQuestion question, QWidget *parent = nullptr);

    // What the user chose; answered stays false until Yes or No is pressed.
    QuestionReply reply() const { return m_reply; }

    // Shows the dialog modally and returns the answer.
    static QuestionReply ask(const LanguageTexts &texts, ChannelQuestion question, QWidget *parent);

private:
    void answer(bool yes);

    QCheckBox *m_dontAsk = nullptr;
    QuestionReply m_reply;
};

// The channel commands' questions answered by FrmMsgConfirm over parent.
class ConfirmQuestions : public ChannelQuestions {
public:
    explicit ConfirmQuestions(const LanguageTexts &texts, QWidget *parent = nullptr)
        : m_texts(texts), m_parent(parent)
    {}
    void setParentWidget(QWidget *parent) { m_parent = parent; }
    QuestionReply ask(ChannelQuestion question) override;

private:
    const LanguageTexts &m_texts;
    QWidget *m_parent;
};

} // namespace m52t::gui
