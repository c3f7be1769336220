#pragma once
// The one way core code shows a message: the GUI answers with a message box,
// the command line with a line on stderr, tests by counting.
#include <QString>

namespace m52t {

enum class MessageIcon {
    None,
    Information,
    Warning,
    Exclamation,
    Critical,
    Question
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // A language text by number (#9021 and the like).
    virtual void showText(int textNumber, MessageIcon icon) = 0;
    // A fixed text that is not looked up ("Not IsNumeric").
    virtual void showLiteral(const QString &text, MessageIcon icon) = 0;
    // A language text with what the system said (a path and its reason);
    // a prompt that has no room for the detail shows the text alone.
    virtual void showTextWithDetail(int textNumber, MessageIcon icon, const QString &detail)
    {
        Q_UNUSED(detail);
        showText(textNumber, icon);
    }
    // A yes/no question in a composed text. Callers that cannot ask (the
    // command line) answer no.
    virtual bool askYesNo(const QString &text, MessageIcon icon)
    {
        Q_UNUSED(text);
        Q_UNUSED(icon);
        return false;
    }
};

// Shows nothing; for callers that have already reported, or batch work.
class SilentPrompt : public UserPrompt {
public:
    void showText(int, MessageIcon) override {}
    void showLiteral(const QString &, MessageIcon) override {}
};

} // namespace m52t
