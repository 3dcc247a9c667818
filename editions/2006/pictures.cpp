/*
 * Joins the 2006 tables to their pictures on the first call, then reuses the result.
 */
#include "edition_2006_pictures.h"
#include "editions/edition_2006.h"

namespace editions {

const test_window::Edition& edition2006() {
    static const test_window::Edition edition = test_window::makeEdition(tables2006(), edition_2006_pictures());
    return edition;
}

}  // namespace editions
