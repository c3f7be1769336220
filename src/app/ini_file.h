#pragma once
// Private-profile (ini) text files as the configuration and language files use
// them: "[Section]" headers and "key=value" lines, names matched without regard
// to case, values trimmed. Written back in place, so comments, order and other
// keys of a hand-edited file survive a WriteValue.
#include <QString>
#include <QStringList>

namespace m52t {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString &path) { load(path); }

    // Reads the file (UTF-8). A missing or unreadable file gives an empty one.
    bool load(const QString &path);
    bool exists() const { return m_exists; }
    QString path() const { return m_path; }

    // The value, or an empty text when the section or key is missing.
    QString value(const QString &section, const QString &key) const;
    bool contains(const QString &section, const QString &key) const;

    void setValue(const QString &section, const QString &key, const QString &value);
    // Writes atomically; false on any error.
    bool save() const;
    bool saveAs(const QString &path);

private:
    int findSection(const QString &section) const; // line index of the header, -1
    int findKey(int sectionLine, const QString &key) const;
    static bool parseKey(const QString &line, QString *key, QString *value);

    QString m_path;
    QStringList m_lines;
    bool m_exists = false;
};

} // namespace m52t
