#include "flow.h"

QList<FlowRow> rewardRows()
{
    return {};
}
