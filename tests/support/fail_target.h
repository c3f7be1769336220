#pragma once
// A save target for tests: stands in front of the real save file and fails
// the way a full disk does, after a given number of bytes.
#include "app/file_io.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class FailTarget : public m52t::SaveTarget {
public:
    enum Mode {
        ShortWrite, // the write reports fewer bytes than asked
        FlushFails, // the write is buffered in full, the flush fails
        ErrorOnly,  // everything reports success, but the device holds an error
        CommitFails,
        OpenFails,
    };
    FailTarget(const QString &path, Mode mode, qint64 passBytes)
        : m_inner(m52t::makeSaveFileTarget(path)), m_mode(mode), m_pass(passBytes)
    {}

    bool open() override { return m_mode != OpenFails && m_inner->open(); }
    qint64 write(const QByteArray &bytes) override
    {
        const qint64 passed = m_inner->write(bytes.left(int(m_pass)));
        if (m_mode == ShortWrite) {
            m_failed = true;
            return passed;
        }
        return bytes.size(); // the rest sits in a buffer that will not reach the disk
    }
    bool flush() override
    {
        m_inner->flush();
        if (m_mode == FlushFails)
            m_failed = true;
        return m_mode != FlushFails;
    }
    bool hasError() const override { return m_failed || m_mode == ErrorOnly; }
    bool commit() override
    {
        if (m_mode == CommitFails) {
            m_failed = true;
            return false;
        }
        return m_inner->commit();
    }
    QString errorString() const override
    {
        return hasError() ? QStringLiteral("No space left on device") : QString();
    }

private:
    std::unique_ptr<m52t::SaveTarget> m_inner;
    Mode m_mode;
    qint64 m_pass;
    bool m_failed = false;
};

// Every atomic write of the scope goes through a FailTarget; with a suffix,
// only the writes to paths ending in it fail and the others go through.
// paths() lists every path written in the scope, in order.
class FailingWrites {
public:
    FailingWrites(FailTarget::Mode mode, qint64 passBytes, const QString &onlySuffix = QString())
    {
        m52t::setSaveTargetFactory([this, mode, passBytes, onlySuffix](
                                       const QString &path) -> std::unique_ptr<m52t::SaveTarget> {
            m_paths.append(path);
            if (!path.endsWith(onlySuffix))
                return m52t::makeSaveFileTarget(path);
            return std::make_unique<FailTarget>(path, mode, passBytes);
        });
    }
    ~FailingWrites() { m52t::setSaveTargetFactory({}); }
    const QStringList &paths() const { return m_paths; }
    FailingWrites(const FailingWrites &) = delete;
    FailingWrites &operator=(const FailingWrites &) = delete;

private:
    QStringList m_paths;
};
