#include "flow.h"

QList<FlowRow> diagramRows()
{
    return {};
}
