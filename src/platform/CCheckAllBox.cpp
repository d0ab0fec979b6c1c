// The Check / Uncheck All box: a click never leaves it grayed.
#include "CCheckAllBox.h"

void CCheckAllBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
