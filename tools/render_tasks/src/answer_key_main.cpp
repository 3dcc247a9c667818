// answer_key: prints the answer key of one edition as its tables hold it, so that the scripts
// that work the answers out again from the task sources hold them against the key the programs
// use, not against a copy of it.
//   answer_key --edition 2008     prints "1 3 1 4 ..." (task 1 to 20) and a line end

#include <charconv>
#include <iostream>
#include <span>
#include <string_view>

#include "known_editions.h"
#include "render_error.h"

namespace {

int run(std::span<const char* const> arguments) {
    if (arguments.size() != 2 || std::string_view(arguments[0]) != "--edition") {
        std::cerr << "usage: answer_key --edition YEAR\n";
        return 2;
    }
    const std::string_view text(arguments[1]);
    int year = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (fault != std::errc() || end != text.data() + text.size()) {
        std::cerr << "answer_key: --edition wants a year, not \"" << text << "\"\n";
        return 2;
    }
    try {
        const auto& key = render_tasks::tablesOfEdition(year).answerKey;
        for (std::size_t task = 0; task < key.size(); ++task)
            std::cout << (task == 0 ? "" : " ") << key[task];
        std::cout << "\n";
    } catch (const render_tasks::RenderError& error) {
        std::cerr << "answer_key: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return run(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}
