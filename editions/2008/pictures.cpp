/*
 * Joins the 2008 tables to their pictures on the first call, then reuses the result.
 */
#include "edition_2008_pictures.h"
#include "editions/edition_2008.h"

namespace editions {

const test_window::Edition& edition2008() {
    static const test_window::Edition edition = test_window::makeEdition(tables2008(), edition_2008_pictures());
    return edition;
}

}  // namespace editions
