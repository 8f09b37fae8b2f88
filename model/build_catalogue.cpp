/*
 * Fills the constant rows first, then reads the program ID and every NV value one step at a time.
 * platform::ignoreStep reports each failing read as false, which marks the build incomplete
 * without stopping the remaining reads.
 */
#include "model/build_catalogue.h"

#include <functional>

#include "platform/core/steps.h"

namespace model {

bool BuildCatalogue(Catalogue& catalogue, const CatalogueReads& reads) {
    bool complete = true;
    auto read = [&](const std::function<void()>& fn) {
        if (!platform::ignoreStep(fn)) complete = false;
    };
    std::string programId;
    // Read first because the constants decide nvoLearnID from it; a failed read leaves the ID
    // empty.
    read([&] { programId = reads.programId(); });
    fillCatalogueConstants(catalogue, programId);

    // The loops use the counts just set by fillCatalogueConstants.
    for (int row = 0; row < catalogue.NviCount; ++row) {
        ParamEntry& e = catalogue.NviTable[row];
        read([&] { e.NviValue = reads.nvValue(e.NviIndex); });
    }
    for (int row = 0; row < catalogue.NvoCount; ++row) {
        ParamEntry& e = catalogue.NvoTable[row];
        read([&] { e.NvoValue = reads.nvValue(e.NvoIndex); });
    }
    return complete;
}

}  // namespace model
