#pragma once
// Every caption and message by number, from the current language file.
#include <QHash>
#include <QString>

namespace m52t {

class LanguageTexts {
public:
    LanguageTexts() = default;
    explicit LanguageTexts(const QString &path) { load(path); }

    // Reads the whole file once; a missing file leaves every text empty.
    bool load(const QString &path);
    QString path() const { return m_path; }

    // GetText: the trimmed value (at most 254 characters), empty when missing.
    QString text(int number) const;
    QString operator()(int number) const { return text(number); }

    // The section a text number lives in.
    static QString sectionOf(int number);

private:
    QString m_path;
    QHash<QString, QString> m_values; // "section\nkey" in lower case -> value
};

} // namespace m52t
