#pragma once
// The manage lists' former part, now the row list: SelectedListPosition and
// every list command live in CRowListPart.h.
#include "CRowListPart.h"
