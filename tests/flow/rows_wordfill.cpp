#include "flow.h"

QList<FlowRow> wordFillRows()
{
    return {};
}
