#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of a PDF as poppler's pdftotext reads it back, with its options ("-layout",
// "-bbox"); empty when the tool is missing or does not finish.
inline QString pdfText(const QString& pdf, const QStringList& options = {})
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(20000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}
