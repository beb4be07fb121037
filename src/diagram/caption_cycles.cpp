#include "caption_cycles.h"

#include "frm_tallowmere.h"

// The captions are translated in the screen's own context, so that a translated caption still
// matches the one its label box shows.
namespace tallowmere {

QStringList processCycle()
{
    // The five captions of the label boxes on the arrows to and from the air, about 14
    // letters each. All five must differ, or a box stops stepping on.
    return {
        //: A caption of a label box on the diagram's arrows: the right one for the animals'
        //: and the decomposers' arrows.
        FrmTallowmere::tr("Respiration"),
        //: A caption of the diagram's arrows; a wrong one, so a word other than
        //: "Respiration".
        FrmTallowmere::tr("Breathing"),
        //: A caption of the diagram's arrows: the right one for the arrow into the plants.
        FrmTallowmere::tr("Photosynthesis"),
        //: A caption of the diagram's arrows: the right one for the factory's arrow.
        FrmTallowmere::tr("Combustion"),
        //: A caption of the diagram's arrows, and of the decomposers' box (the same word in
        //: both).
        FrmTallowmere::tr("Decay"),
    };
}

QStringList decomposerCycle()
{
    // The names the decomposers' box steps through, about 22 letters each; all must differ.
    return {
        //: A name for the decomposers' box; a wrong one.
        FrmTallowmere::tr("Bugs"),
        //: A name for the decomposers' box; a wrong one.
        FrmTallowmere::tr("Macro-Organisms"),
        //: The right name for the decomposers' box: the decomposers.
        FrmTallowmere::tr("Decay Organisms"),
        //: A name for the decomposers' box; a wrong one.
        FrmTallowmere::tr("Decaying Insects"),
        FrmTallowmere::tr("Decay"),
    };
}

QStringList fossilFuelCycle()
{
    // The captions of the box on the arrow from Death to the fossil fuels: two short lines
    // of about 15 letters each; all must differ.
    return {
        //: A caption of the box between Death and the fossil fuels; a wrong one.
        FrmTallowmere::tr("Deep-sea drilling"),
        //: The right caption of the box between Death and the fossil fuels.
        FrmTallowmere::tr("Fossil fuels slowly produced"),
        //: A caption of the box between Death and the fossil fuels; a wrong one.
        FrmTallowmere::tr("Rotting"),
        //: A caption of the box between Death and the fossil fuels; a wrong one.
        FrmTallowmere::tr("Fossil fuels quickly produced"),
    };
}

std::optional<QString> captionAfter(const QStringList& cycle, const QString& caption)
{
    const qsizetype at = cycle.indexOf(caption);
    if (at < 0)
        return std::nullopt;
    return cycle.at((at + 1) % cycle.size());
}

} // namespace tallowmere
