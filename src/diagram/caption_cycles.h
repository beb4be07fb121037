#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The fixed lists of captions that the diagram's label boxes step through. After the last
// caption of a cycle comes its first again.
namespace tallowmere {

QStringList processCycle();
QStringList decomposerCycle();
QStringList fossilFuelCycle();

// The caption that follows the first entry equal to the given one, or nothing when the
// caption is in no place of the cycle.
std::optional<QString> captionAfter(const QStringList& cycle, const QString& caption);

} // namespace tallowmere
