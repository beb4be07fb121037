#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace tallowmere::test {

// Strings as C's argv and envp want them: an array of pointers ending in a null one, kept
// alive as long as this object.
class CStrings {
public:
    explicit CStrings(const QStringList& strings)
    {
        for (const QString& s : strings)
            bytes_.push_back(s.toLocal8Bit());
        for (QByteArray& b : bytes_)
            pointers_.push_back(b.data());
        pointers_.push_back(nullptr);
    }
    CStrings(const CStrings&) = delete;
    CStrings& operator=(const CStrings&) = delete;

    char** data() { return pointers_.data(); }
    int count() const { return int(bytes_.size()); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
};

} // namespace tallowmere::test
