#pragma once
// The passes of the name regeneration that more than one command runs.

#include <QString>

#include <cstdint>

class CDatabaseSchema;

struct DocumentPropagation {
    // Every index builds its name again, in collection order, moving the
    // running count and the status on for each.
    static void UpdateAllIndexNames(CDatabaseSchema& document, int32_t& done, int32_t total, bool showStatus,
                                    const QString& statusText, bool force);
};
