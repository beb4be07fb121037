#include "caption_cycles.h"

#include <QObject>

namespace tallowmere {

QStringList processCycle()
{
    return {QObject::tr("Respiration"), QObject::tr("Breathing"), QObject::tr("Photosynthesis"),
            QObject::tr("Combustion"), QObject::tr("Decay")};
}

QStringList decomposerCycle()
{
    return {QObject::tr("Bugs"), QObject::tr("Macro-Organisms"), QObject::tr("Decay Organisms"),
            QObject::tr("Decaying Insects"), QObject::tr("Decay")};
}

QStringList fossilFuelCycle()
{
    return {QObject::tr("Deep-sea drilling"), QObject::tr("Fossil fuels slowly produced"),
            QObject::tr("Rotting"), QObject::tr("Fossil fuels quickly produced")};
}

std::optional<QString> captionAfter(const QStringList& cycle, const QString& caption)
{
    const qsizetype at = cycle.indexOf(caption);
    if (at < 0)
        return std::nullopt;
    return cycle.at((at + 1) % cycle.size());
}

} // namespace tallowmere
