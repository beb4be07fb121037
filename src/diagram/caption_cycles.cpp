#include "caption_cycles.h"

#include "tallowmere.h"

// The captions are translated in the screen's own context, so that a translated caption still
// matches the one its label box shows.
namespace tallowmere {

QStringList processCycle()
{
    return {FrmTallowmere::tr("Respiration"), FrmTallowmere::tr("Breathing"),
            FrmTallowmere::tr("Photosynthesis"), FrmTallowmere::tr("Combustion"),
            FrmTallowmere::tr("Decay")};
}

QStringList decomposerCycle()
{
    return {FrmTallowmere::tr("Bugs"), FrmTallowmere::tr("Macro-Organisms"),
            FrmTallowmere::tr("Decay Organisms"), FrmTallowmere::tr("Decaying Insects"),
            FrmTallowmere::tr("Decay")};
}

QStringList fossilFuelCycle()
{
    return {FrmTallowmere::tr("Deep-sea drilling"),
            FrmTallowmere::tr("Fossil fuels slowly produced"), FrmTallowmere::tr("Rotting"),
            FrmTallowmere::tr("Fossil fuels quickly produced")};
}

std::optional<QString> captionAfter(const QStringList& cycle, const QString& caption)
{
    const qsizetype at = cycle.indexOf(caption);
    if (at < 0)
        return std::nullopt;
    return cycle.at((at + 1) % cycle.size());
}

} // namespace tallowmere
