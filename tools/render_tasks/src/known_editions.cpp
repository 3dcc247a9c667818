#include "known_editions.h"

#include <array>

#include "editions/edition_2006.h"
#include "editions/edition_2007.h"
#include "editions/edition_2008.h"
#include "render_error.h"

namespace render_tasks {
namespace {

struct KnownEdition {
    int year;
    const test_window::EditionTables& (*tables)();
};

constexpr std::array kEditions{
    KnownEdition{2008, &editions::tables2008},
    KnownEdition{2007, &editions::tables2007},
    KnownEdition{2006, &editions::tables2006},
};

}  // namespace

const test_window::EditionTables& tablesOfEdition(int year) {
    std::string known;
    for (const KnownEdition& edition : kEditions) {
        if (edition.year == year) return edition.tables();
        known += (known.empty() ? "" : ", ") + std::to_string(edition.year);
    }
    throw RenderError("no edition of " + std::to_string(year) + " (known: " + known + ")");
}

}  // namespace render_tasks
