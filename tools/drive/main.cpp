// quarvelia-drive: the game without a window. It reads one command a line and answers each with one line of JSON.
#include <iostream>
#include <map>
#include <span>

#include "drive/driver.h"

namespace {

using namespace qv::drive;

constexpr const char* kUsage =
    R"(usage: quarvelia-drive --data-dir DIR [--seed N] [--scale S | --window WxH] [--flavour android|apple|simulator]
                        [--offline]

--window draws the screen letterboxed into that many pixels, as a window of that size shows it.

Commands, one a line, in the coordinates of the 480 x 320 screen:
  wait MS                       run the clock; time moves in no other way
  tap X Y                       a touch down and up
  press NAME                    tap the topmost control of that name
  drag X1 Y1 X2 Y2              a touch that moves
  key back|volumeUp|volumeDown  a key down and up
  goto SCENE [key=value ...]    change to that scene
  look                          list the texts, images and controls
  state                         the save root, as it would be saved
  shot FILE                     draw the frame into a PNG file
)";

struct Arguments {
    Options options;
    std::uint64_t seed = 1;
};

// "1280x800"; throws where that is not what it says.
engine::Size readSize(const std::string& text) {
    std::size_t end = 0;
    // For 1280x800 stoi stops at the x with end at 4, and the rest, 800, must then be used up to
    // its last character. Text that starts with no number makes stoi throw std::invalid_argument,
    // and a number too big for an int std::out_of_range.
    const int width = std::stoi(text, &end);
    if (end >= text.size() || text[end] != 'x') throw std::invalid_argument(text);
    const std::string rest = text.substr(end + 1);
    const int height = std::stoi(rest, &end);
    if (end != rest.size() || width < 1 || height < 1 || width > 8192 || height > 8192)
        throw std::invalid_argument(text);
    return {width, height};
}

// Nothing when they make no sense.
std::optional<Arguments> readArguments(std::span<char*> words) try {
    const std::map<std::string, Flavour> flavours{
        {"android", Flavour::Android}, {"apple", Flavour::Apple}, {"simulator", Flavour::Simulator}};
    Arguments arguments;
    Options& options = arguments.options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string flag = *word;
        if (flag == "--offline") {
            options.offline = true;
        } else if (++word == words.end()) {
            // Each flag but --offline takes a value, and the condition above has already stepped
            // on to it: from here on flag is the name and *word the value. A last word without a
            // value ends here, known or not.
            return std::nullopt;
        } else if (flag == "--data-dir") {
            options.dataDir = *word;
        } else if (flag == "--seed") {
            arguments.seed = std::stoull(*word);
        } else if (flag == "--scale") {
            options.scale = std::stod(*word);
        } else if (flag == "--window") {
            options.window = readSize(*word);
        } else if (flag == "--flavour") {
            // A name that is not in the map makes at throw std::out_of_range.
            options.flavour = flavours.at(*word);
        } else {
            return std::nullopt;
        }
    }
    // The scale has to be in range even where a window decides the pixels. A NaN, which stod can
    // read, fails the comparisons too.
    const bool usable = !options.dataDir.empty() && options.scale >= 0.25 && options.scale <= 16;
    return usable ? std::optional(arguments) : std::nullopt;
} catch (const std::logic_error&) {
    // Both exceptions of the number readers and the one of the flavour map derive from
    // std::logic_error; others pass on to main.
    return std::nullopt;
}

}  // namespace

// Exits with 2 for arguments that make no sense, 1 when an exception gets this far, and 0 at the
// end of the input.
int main(int argc, char** argv) try {
    const auto arguments = readArguments(std::span(argv, argc).subspan(1));
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    // Comes after the check, so a refused command line leaves no folder behind.
    std::filesystem::create_directories(arguments->options.dataDir);
    Driver driver(arguments->options, arguments->seed);
    // std::endl flushes each answer, so a program at the other end of a pipe can read it before it
    // sends the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.answer(line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quarvelia-drive: " << error.what() << '\n';
    return 1;
}
