/*
 * Joins the 2007 tables to their pictures on the first call, then reuses the result.
 */
#include "edition_2007_pictures.h"
#include "editions/edition_2007.h"

namespace editions {

const test_window::Edition& edition2007() {
    static const test_window::Edition edition = test_window::makeEdition(tables2007(), edition_2007_pictures());
    return edition;
}

}  // namespace editions
