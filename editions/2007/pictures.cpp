#include "edition_2007_pictures.h"
#include "editions/edition_2007.h"

namespace editions {

const test_window::Edition& edition2007() {
    static const test_window::Edition edition = [] {
        test_window::Edition e{tables2007(), {}};
        const auto& files = edition_2007_pictures();
        for (std::size_t task = 0; task < files.size(); ++task) e.pictures[task].gif = files[task];
        return e;
    }();
    return edition;
}

}  // namespace editions
