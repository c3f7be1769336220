#pragma once
// Save targets that exist and are no regular file (a folder, a pipe), with
// the reason the atomic writer gives for refusing each, as test rows.
#include <QDir>
#include <QProcess>
#include <QString>
#include <QtTest>

// Adds the columns "kind" and "reason" and a row per kind of target.
inline void addNonRegularTargetRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "it is a folder, not a file";
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << "pipe"
                          << "it is a device or pipe, not a regular file";
#endif
}

// Creates a target of that kind at path.
inline bool makeNonRegularTarget(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    return QProcess::execute(QStringLiteral("mkfifo"), {path}) == 0;
}
