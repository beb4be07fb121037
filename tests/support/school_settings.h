#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class QProcess;

// The school's settings for one test, in a folder of the test's own, never the computer's. The
// library in this process reads the file from there through its seam; the real program, run as
// a child, finds the folder in the place of the system's, bound over it in a mount namespace of
// the child's own, so the computer's own folder is neither read nor touched.
class SchoolSettings {
public:
    SchoolSettings();

    // Points this process's library at the file again (a fresh start of the program forgets it).
    void use() const;
    QString file() const;
    // Writes the file whole, its folder made as needed; a null text removes it.
    bool write(const QByteArray& text) const;

    // Empty when a child can be given the folder; otherwise why not, for a test to skip with.
    static QString whyChildrenCannotSeeIt();
    // Gives the process's child the folder in the system's place; `also` runs in the child too.
    void giveTo(QProcess& process, std::function<void()> also = {}) const;
    // In a child just forked, before it runs the program: from then on it sees the folder in the
    // system's place. Only calls that are safe after fork().
    bool enterInChild() const;

private:
    QTemporaryDir folder_;
    QString file_;
    QByteArray source_;
    QByteArray mountPoint_;
};
