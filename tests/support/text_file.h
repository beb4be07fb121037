#pragma once

#include <QFile>
#include <QString>

namespace tallowmere::test {

// A file of the source tree read whole as UTF-8 text; empty when it cannot be read.
inline QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace tallowmere::test
